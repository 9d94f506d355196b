/*
 * Turns one participant into five printed lines of a label, cutting each text to a fixed width so
 * that neighbouring cells do not run into each other. The caller opens the job with
 * ajustesDaEtiqueta, prints one label or the test pattern into it, and closes it.
 */
#include "sales/marketing/EtiquetasDaCampanha.h"

namespace cv::sales::marketing {

namespace {

// Characters `de` to `ate` (counted from 1), as the label's cells take them: short texts give
// what they have.
QString trecho(const QString &s, int de, int ate) { return s.mid(de - 1, ate - de + 1); }

} // namespace

print::TextSettings ajustesDaEtiqueta(bool teste)
{
    print::TextSettings s;
    s.printer = print::PrinterModel::Epson;
    s.port = QStringLiteral("LPT1");
    s.lpi = print::LinesPerInch::Seis;
    s.lines = 6;
    s.columns = 50;
    s.pitch = teste ? print::Pitch::S17cpp : print::Pitch::S20cpp;
    s.preview.enabled = false;
    s.title = QStringLiteral("Etiquetas da Campanha");
    return s;
}

void imprimeEtiquetaDeTeste(print::TextJob &job)
{
    for (int linha = 1; linha <= 5; ++linha)
        job.print(linha, 2, QString(48, u'*'));
}

void imprimeEtiqueta(print::TextJob &job, const ParticipanteDaEtiqueta &p)
{
    job.print(1, 2, trecho(p.razaoSocial, 1, 34));
    // Shows the tail of both codes: campaign "000000000123" and contact "000000004567" give
    // "Cod.123/04567", 13 characters from column 37 to 49.
    job.print(1, 37, QStringLiteral("Cod.") + trecho(p.codigoDaCampanha, 10, 12) + u'/' + trecho(p.codigoDoCliente, 8, 12));
    job.print(2, 2, trecho(p.tipoDeEndereco, 1, 3) + u' ' + trecho(p.endereco, 1, 37) + u' ' + trecho(p.numero, 1, 16));
    job.print(3, 2, trecho(p.bairro, 1, 48));
    job.print(4, 2, trecho(p.cidade.trimmed(), 1, 45) + u'-' + p.uf);
    job.print(5, 2, QStringLiteral("CEP ") + trecho(p.cep, 1, 5) + u'-' + trecho(p.cep, 6, 8));
    // The prefix and a name of 17 characters take 34 columns, from 16 to 49.
    job.print(5, 16, p.pessoalEmail.trimmed().isEmpty() ? QStringLiteral("-  A/C DA GERENCIA GERAL")
                                                        : QStringLiteral("-  A/C DO SR(a): ") + trecho(p.pessoalEmail, 1, 17));
}

} // namespace cv::sales::marketing
