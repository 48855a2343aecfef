#pragma once

#include "MedidasMetades.h"

#include <array>
#include <cstdint>

// A bet as its list of runs (base-3 digit and length), on which the deletions of ContaSeguidas work:
// deleting every block of c equal characters shortens a run of length n to n mod c, and a run that
// vanishes lets its neighbours close up (and merge when they are of one column).
struct MedidasCorridas {
    // Left uninitialised beyond k: this is built for every bet that needs it.
    uint8_t t[14];
    uint8_t n[14];
    int k = 0;

    static MedidasCorridas Junta(const MedidasMetades::Metade& alta, const MedidasMetades::Metade& baixa) {
        MedidasCorridas r;
        for (int i = 0; i < alta.nCorridas; ++i) {
            r.t[i] = alta.corridas[i] >> 4;
            r.n[i] = alta.corridas[i] & 15;
        }
        r.k = alta.nCorridas;
        int i = 0;
        if (r.t[r.k - 1] == (baixa.corridas[0] >> 4)) {
            r.n[r.k - 1] = uint8_t(r.n[r.k - 1] + (baixa.corridas[0] & 15));
            i = 1;
        }
        for (; i < baixa.nCorridas; ++i, ++r.k) {
            r.t[r.k] = baixa.corridas[i] >> 4;
            r.n[r.k] = baixa.corridas[i] & 15;
        }
        return r;
    }

    int maior() const {
        int m = 0;
        for (int i = 0; i < k; ++i) m = n[i] > m ? n[i] : m;
        return m;
    }

    void remove(int i) {
        for (int j = i + 1; j < k; ++j) {
            t[j - 1] = t[j];
            n[j - 1] = n[j];
        }
        --k;
    }

    // Characters ('1' bit 0, '2' bit 1, '4' bit 2) that have a run of c or more.
    unsigned longas(int c) const {
        unsigned m = 0;
        for (int i = 0; i < k; ++i) m |= unsigned(n[i] >= c) << t[i];
        return m;
    }

    // One round of deletions for blocks of c: characters '1', then '2', then '4'. Only a character
    // with a run that long has anything to delete, and only a join can give a later one such a run.
    void apaga(int c) {
        unsigned m = longas(c);
        for (int ch = 0; ch < 3; ++ch) {
            if (!(m >> ch & 1)) continue;
            bool juntou = false;
            int i = 0;
            while (i < k) {
                if (t[i] != ch || n[i] < c) {
                    ++i;
                    continue;
                }
                n[i] = uint8_t(n[i] % c);
                if (n[i]) {
                    ++i;
                    continue;
                }
                remove(i);
                if (i > 0 && i < k && t[i - 1] == t[i]) {
                    n[i - 1] = uint8_t(n[i - 1] + n[i]);
                    remove(i);
                    juntou = true;
                }
            }
            if (juntou) m = longas(c);
        }
    }

    // Runs of length L counted greedily from the left, at most five per column (order 1, X, 2).
    std::array<int, 3> conta(int L) const {
        std::array<int, 3> r{0, 0, 0};
        for (int i = 0; i < k; ++i) r[size_t(2 - t[i])] += n[i] / L;
        for (int& v : r) v = v > 5 ? 5 : v;
        return r;
    }
};
