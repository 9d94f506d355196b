#pragma once
// The period's trip contracts with their debit and credit entries, a balance per contract and
// the period's totals, as a dot-matrix report (Epson, 17 cpi, 66 lines of 133 columns).

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace cv::contracts::carriers {

// The selection: the branch conditions only for a chosen branch (:Filial, :FilialDestino); the
// period as :Inicio and :Fim, cancelled contracts (:Cancelado) left out.
QString consultaDoRelatorioDeViagem(bool comOrigem, bool comDestino);
inline constexpr auto TodasFiliais = "TODAS FILIAIS";
inline constexpr auto MsgSemMovimento = "Movimento nao Encontrado para o Período";

struct LancamentoDoRelatorio {
    QString filial, serie, contrato, filialDestino, placa, nomeMotorista, nomeProprietario, codigo, nomeLancamento;
    QDateTime emissao;
    double debito = 0, credito = 0;
};

// The pages of the report. A contract whose entries cross line 60 goes on with its line printed
// again on the new page, and its balance covers all its entries.
struct RelatorioDeViagem {
    QList<LancamentoDoRelatorio> linhas;
    QDate inicio, fim;
    QDateTime agoraNoServidor;
};
// False when the set-up dialog was cancelled (nothing printed) or the output failed.
bool imprimeRelatorioDeViagem(const RelatorioDeViagem &r);

} // namespace cv::contracts::carriers
