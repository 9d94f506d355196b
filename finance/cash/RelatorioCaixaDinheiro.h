#pragma once
// The dot-matrix list of a branch's box of paper money, "Relatório de Controle de Caixa - Dinheiro":
// 66 lines of 132 columns at 17 cpi, the header on every page, rows from line 9 to 63, the
// period's totals and the last row's balance.

#include "platform/print/TextJob.h"

#include <QDate>
#include <QList>
#include <QString>

namespace cv::finance::caixa {

inline constexpr auto TituloDoCaixaDinheiro = "Relatório de Controle de Caixa - Dinheiro";

struct CabecalhoDoCaixaDinheiro {
    QString razaoSocial, endereco, cidade;   // endereco: kind, street and number joined by blanks
    QDate emissao, inicio, fim;
};
struct LinhaDoCaixaDinheiro {
    QString dataDeLancamento;   // as displayed
    QString codigo, descricao, observacao;
    double debito = 0, credito = 0, saldo = 0;
};

// The company name of line 1: the session's, but at the VRK TRANSPORTES installation the first
// company's for branch "01", `segundaEmpresa` for branch "02" and none for another branch.
QString razaoDoCaixaDinheiro(const QString &nomeFantasia, const QString &razaoSocial, const QString &filial, const QString &segundaEmpresa);

// Previewed (zoom to fit, striped, no "read" button) or straight to the printer.
cv::print::TextSettings configuracaoDoCaixaDinheiro(bool previa);
void RelatorioCaixaDinheiro(cv::print::TextJob &job, const CabecalhoDoCaixaDinheiro &c, const QList<LinhaDoCaixaDinheiro> &linhas);

} // namespace cv::finance::caixa
