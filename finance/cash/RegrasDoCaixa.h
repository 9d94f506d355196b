#pragma once
// The cash book's rules without widgets: the save checks of a manual entry in their order, and
// the dot-matrix list of the movements (66 lines of 132 columns, 17 cpi) with the previous
// balance and the period's totals.

#include "platform/print/TextJob.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace cv::finance::caixa {

// What the save checks read from the entry and the screen.
struct LancamentoDoCaixa {
    QDate data;
    QString sistema, contaBancaria, tipoDeConta, autoNumeracaoDoc, documento, conta, centroDeCusto, historico;
    bool credito = true;   // the direction chosen
    double valorCredito = 0, valorDebito = 0;
};

enum class FocoDoCaixa { ContaBancaria, Tipo, Documento, PlanoDeContas, CentroDeCusto, Valor, Historico };
struct FalhaDoCaixa {
    QString mensagem;
    std::optional<FocoDoCaixa> foco;   // none: nothing else happens
    bool cancela = false;              // the changes are cancelled (a system row)
};

// The first check the entry fails, or nothing when it may be posted and sent.
std::optional<FalhaDoCaixa> verificaLancamento(const LancamentoDoCaixa &l, const QDate &dataDoServidor);

struct CabecalhoDoCaixa {
    QString razaoSocial, endereco, cidade;   // endereco: kind, street and number joined by blanks
    QDate emissao, inicio, fim;
};
struct LinhaDoCaixa {
    QString tipoDeConta, documento, historico;
    QDate data;
    double debito = 0, credito = 0;
    std::optional<double> saldoDiario;
};
struct SaldoAnteriorDoCaixa {
    QString historico;   // empty when the day before has no daily balance row
    double saldo = 0;
};

inline constexpr auto TituloDoCaixa = "Relatório de Lançamento no Caixa";

// The settings of the list's job: preview under its title, zoom to fit, ruled.
cv::print::TextSettings configuracaoDoCaixa();
void imprimeCaixa(cv::print::TextJob &job, const CabecalhoDoCaixa &c, const SaldoAnteriorDoCaixa &anterior, const QList<LinhaDoCaixa> &linhas);

} // namespace cv::finance::caixa
