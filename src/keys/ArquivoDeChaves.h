#pragma once

#include "keys/GruposDeChaves.h"

#include <QString>

class ProfileFile;

// Groups files (".grc": every group with its keys) and keys files (".chv": the keys of one group).
// The game file embeds the sections of a groups file, so the ProfileFile forms serve it too: they
// read from or add to a profile the caller owns. Loading never replaces, it appends: groups after the
// groups present, keys to the chosen group.

// "Erro ao tentar sobrescrever o Arquivo.": a save that could not replace the file, which is left
// as it was. A failed save gives it followed by a line with the file and the reason.
QString MensagemErroSobrescrever();

// Writes the section "Grupos" and, per group, its section and its keys' sections.
void SalvaGrupos(ProfileFile& arquivo, const std::vector<Grupo>& grupos);
// Writes a new groups file in place of any old one; false (with *erro) when it could not be saved.
bool SalvaGrupos(const QString& nome, const std::vector<Grupo>& grupos, QString* erro = nullptr);
// Appends the groups of a groups or game file; the first group of all is chosen afterwards. Every
// group and key whose section the file holds is read, up to the counts the file gives; when those
// counts and the sections disagree (a damaged or hand-edited file), *aviso gets a message naming the
// file, and is emptied otherwise.
void AbreGrupos(const ProfileFile& arquivo, GruposDeChaves& grupos, QString* aviso = nullptr);
// false (with *erro) when the file cannot be read; nothing is loaded then.
bool AbreGrupos(const QString& nome, GruposDeChaves& grupos, QString* erro = nullptr,
                QString* aviso = nullptr);

// Writes the section "Chaves" and one section per key of the group.
void SalvaChaves(ProfileFile& arquivo, const Grupo& grupo);
bool SalvaChaves(const QString& nome, const Grupo& grupo, QString* erro = nullptr);
// Appends the keys of a keys file to the chosen group (a new group when none is chosen); the key after
// the one chosen before becomes the chosen one (the first when none was chosen). The count is checked
// against the sections as for the groups.
void AbreChaves(const ProfileFile& arquivo, GruposDeChaves& grupos, QString* aviso = nullptr);
bool AbreChaves(const QString& nome, GruposDeChaves& grupos, QString* erro = nullptr,
                QString* aviso = nullptr);
