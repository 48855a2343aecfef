#pragma once

#include <QValidator>

// Description edits of keys and groups: ";" would split the record and "=" would cut the value, so
// any text holding either (typed or pasted) is refused as a whole, and the edit keeps its text.
class ValidadorDescricao : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& texto, int& posicao) const override;
};
