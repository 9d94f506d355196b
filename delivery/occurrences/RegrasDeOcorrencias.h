#pragma once
// The occurrence catalogue's rules without widgets: the notice of a series' normal-delivery
// code, the printed list of a series' codes and the ROC printout, as writes into a text job.

#include "platform/print/TextJob.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace cv::delivery {

// The notice panel after each opening of the codes.
enum class CorDoAviso { Padrao, Azul, Vermelho };
struct AvisoDeEntregaNormal {
    QString texto;
    CorDoAviso cor = CorDoAviso::Padrao;
};
// `codigo` empty: the series has no normal-delivery code; red only when the list shows rows.
AvisoDeEntregaNormal avisoDeEntregaNormal(const QString &codigo, const QString &descricao, bool listaComLinhas);

// ---- the printed list of a series' codes (66 x 132, 17 cpi) -------------------------------
struct LinhaDoCatalogo {
    QString codigo, descricao, ambiente, pagarEntrega, restringirCarregamento, responsavel;
};
struct CabecalhoDoCatalogo {
    QString razaoSocial;
    QString serie;        // the combo's text, "001-OCORRENCIAS PADRAO"
    QDate impressoEm;     // the server's date
};
print::TextSettings ajustesDoCatalogo();
// Writes every page into the open job; the number of pages.
int imprimeCatalogo(print::TextJob &job, const CabecalhoDoCatalogo &cabecalho, const QList<LinhaDoCatalogo> &linhas);

// ---- the ROC (66 x 80, 20 cpi) --------------------------------------------------------------
struct NotaDoRoc {
    QString notaFiscal;
    int volumes = 0;
    double peso = 0, valor = 0;
};
struct DadosDoRoc {
    QString filial, lancamento;
    QString filialRem, siglaRem, loginRem, filialDes, siglaDes, loginDes;
    QString descricao;
    QDateTime dataDaOcorrencia;
    QString filialLancamento, conhecimento;
    QDateTime dataDeEmissao;
    QString razaoSocialRem, cidadeRem, ufRem, razaoSocialDes, cidadeDes, ufDes;
    QString cifFob, especie, natureza;
    int volumes = 0;
    double peso = 0, pesoCubado = 0, valorDaNota = 0, freteTotal = 0;
    QList<NotaDoRoc> notas;     // one per invoice row of the bill
    QStringList historico;      // in Linha order
};
inline constexpr int PrimeiraLinhaDasNotas = 26;
inline constexpr int UltimaLinhaDasNotas = 58;      // 33 invoices at most
inline constexpr int UltimaLinhaDoHistorico = 64;   // later lines go on the next page
print::TextSettings ajustesDoRoc();
// Writes the ROC into the open job; the number of pages.
int imprimeRoc(print::TextJob &job, const QString &razaoSocial, QDate impressoEm, const DadosDoRoc &roc);

} // namespace cv::delivery
