#pragma once
// One record of a written EDI file, laid by the record engine: a value longer than its field
// stops the file naming what the record was written for, the record and the field, since a
// longer line would move every later field for the peer. Fields a file cuts are cut before.
#include "platform/text/FixedWidth.h"

#include <QDate>
#include <QString>

#include <memory>
#include <stdexcept>

namespace cv::edi::exporta {

struct ErroDoArquivoEdi : std::runtime_error {
    explicit ErroDoArquivoEdi(const QString &m) : std::runtime_error(m.toStdString()), mensagem(m) {}
    QString mensagem;
};

// A compiled-in layout whose normaliser refuses a value longer than its field instead of cutting.
std::shared_ptr<const text::FileLayout> layoutSemCorte(const QString &recurso);

class RegistroEdi {
public:
    // `dono`: what the line is written for, as the refusal names it ("Cliente ..., ocorrência ...").
    RegistroEdi(const text::FileLayout &l, const char *registro, QString dono);
    RegistroEdi &texto(const char *campo, const QString &valor);
    RegistroEdi &data(const char *campo, const QDate &d);
    QString linha() const { return m_w.write(m_dono); }

private:
    text::RecordWriter m_w;
    QString m_registro, m_dono;
};

}  // namespace cv::edi::exporta
