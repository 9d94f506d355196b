#pragma once
// The client movement: the bills of lading a chosen client exchanged with each counterpart in a
// period (counts, volumes, weight, goods, freight and the freight-to-goods percentage), as a
// 100-column dot-matrix report and as a text file (Windows-1252, CR LF).

#include "billing/relatorios/DuplicatasAbertas.h"
#include "platform/print/TextJob.h"
#include "platform/text/TextFile.h"

#include <QByteArray>

namespace cv::billing::relatorios {

enum class PesquisaDoCliente { RazaoSocial, Fantasia, Cnpj };
// The typed text searched literally: a prefix of the name, or of the CNPJ's root with the base.
Selecao selecaoDosClientes(PesquisaDoCliente tipo, const QString &texto, bool usarBaseCnpj);

// "Ambos" and "Responsavel Pelo Frete" are refused for the file's layout.
bool situacaoDoMovimentoAceita(const QString &situacao);

struct CriteriosDoMovimento {
    QString situacao;    // "Remetente" or "Destinatario"
    QDate inicio, fim;
    QString cifFob;      // empty: both
    QString cnpj;        // the chosen client's
    bool usarBaseCnpj = false;
};
Selecao selecaoDoMovimento(const CriteriosDoMovimento &c);

// The percentage (freight - ICMS) / goods x 100; only meaningful when goods are above zero.
double percentualDoFrete(double frete, double icms, double mercadorias);

print::TextSettings folhaDoMovimento();
void imprimeMovimento(print::TextJob &job, const data::DataPacket &linhas, const CriteriosDoMovimento &c, const QString &razaoSocial,
                      const QDate &hoje);
// The file's lines, written through text::writeTextFile with opcoesDoArquivoDoMovimento();
// arquivoDoMovimento gives their bytes.
QStringList linhasDoArquivoDoMovimento(const data::DataPacket &linhas, const CriteriosDoMovimento &c, const QString &razaoSocial);
text::TextFileOptions opcoesDoArquivoDoMovimento();
QByteArray arquivoDoMovimento(const data::DataPacket &linhas, const CriteriosDoMovimento &c, const QString &razaoSocial);

} // namespace cv::billing::relatorios
