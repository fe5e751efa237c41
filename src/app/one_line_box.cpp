#include "app/one_line_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QValidator>

namespace {
bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || c == u'\x0b' || c == u'\x0c' || c == u'\x85';
}

// The box hands every change to its validator before it takes it: what the validator leaves
// of the text is what the box holds (and the cursor follows the characters kept before it).
class OneLineValidator : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override {
        qsizetype kept = 0;
        int keptBeforeCursor = cursor;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (isLineBreak(text[i])) {
                if (i < cursor) --keptBeforeCursor;
                continue;
            }
            text[kept++] = text[i];
        }
        text.truncate(kept);
        cursor = keptBeforeCursor;
        return Acceptable;
    }
};
}  // namespace

void keepOnOneLine(QLineEdit* box) { box->setValidator(new OneLineValidator(box)); }

void keepOnOneLine(QComboBox* editable) { editable->setValidator(new OneLineValidator(editable)); }
