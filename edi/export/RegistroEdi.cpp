/*
 * Fills one record of a layout field by field and refuses a text wider than its field instead of
 * cutting it.
 */
#include "edi/export/RegistroEdi.h"

namespace cv::edi::exporta {

namespace {

// Handed to the layout loader as its padding function; after the width test, padAndCut has nothing
// left to cut.
QString semCorte(const QString &t, int largura, bool esquerda, QChar enchimento)
{
    if (t.size() > largura)
        throw ErroDoArquivoEdi(QString::fromUtf8("O valor \"%1\" não cabe em %2 posições").arg(t).arg(largura));
    return text::padAndCut(t, largura, esquerda, enchimento);
}

}  // namespace

std::shared_ptr<const text::FileLayout> layoutSemCorte(const QString &recurso) { return text::FileLayout::load(recurso, semCorte); }

// Messages name the record without its variant: "342-historico" is reported as "342".
RegistroEdi::RegistroEdi(const text::FileLayout &l, const char *registro, QString dono)
    : m_w(l, QString::fromLatin1(registro)), m_registro(QString::fromLatin1(registro).section(u'-', 0, 0)), m_dono(std::move(dono))
{
}

RegistroEdi &RegistroEdi::texto(const char *campo, const QString &valor)
{
    const QString nome = QString::fromLatin1(campo);
    const int f = m_w.record().field(nome);
    const int largura = m_w.record().fields()[size_t(f)].width();
    // Tested here because only this class knows the owner, field and record to name; semCorte's
    // message has just the value and width.
    if (valor.size() > largura)
        throw ErroDoArquivoEdi(QString::fromUtf8("%1: o campo %2 do registro %3 não cabe em %4 posições (\"%5\"). Nenhum arquivo foi gerado.")
                                   .arg(m_dono, nome, m_registro)
                                   .arg(largura)
                                   .arg(valor));
    m_w.set(nome, valor);
    return *this;
}

RegistroEdi &RegistroEdi::data(const char *campo, const QDate &d)
{
    m_w.setDate(QString::fromLatin1(campo), d);
    return *this;
}

}  // namespace cv::edi::exporta
