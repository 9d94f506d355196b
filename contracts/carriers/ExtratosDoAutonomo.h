#pragma once
// The two dot-matrix statements of the carriers' current account: one movement's statement
// (ImprimeMovimentoAutonomo: 66 x 132, graphic mode, 17 cpi) and the branch's carrier
// statement for a period (66 x 133, Epson, 17 cpi). Pages laid out from value types.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace cv::contracts::carriers {

struct ItemDoMovimento {
    QDateTime data;
    QString codigo, descricao, observacao;
    double debito = 0, credito = 0;
};

struct ExtratoDoMovimento {
    QString empresa;                 // line 1: the legal name the branch prints (may be empty)
    QString endereco, cidade;        // lines 2 and 3
    QString lancamento, titular, nomeTitular, veiculo, marca, tipo, telefone, celular;
    QDate emissao, dataFinal;
    QList<ItemDoMovimento> itens;    // dated up to dataFinal, in order
};

inline constexpr auto TituloDoExtratoDoMovimento = "Relatório de Movimento de Autonomo";
// Previewed (graphic preview, striped pages) or sent straight to the printer. False when the
// output failed.
bool imprimeExtratoDoMovimento(const ExtratoDoMovimento &e, bool preview);

struct LinhaDoExtratoAutonomo {
    QString titular, nome, veiculo, codigo, descricao, relacaoDeEntrega, observacao;
    QDateTime data;
    double debito = 0, credito = 0;
};

struct ExtratoAutonomo {
    QList<LinhaDoExtratoAutonomo> linhas;     // in the statement query's order
    QDate inicio, fim;
    QString tipoDoPeriodo, filial;            // the period type and the branch entry as chosen
    std::function<QDateTime()> dataHoraDoServidor;   // asked once per page
    std::function<void(int)> progresso = {};          // entries printed so far
};
inline constexpr auto TituloDoExtratoAutonomo = "Extrato de Movimento de Autonomo";
inline constexpr auto PorEmissaoDaRelacao = "DATA DE EMISSAO DA RELACAO DE ENTREGA";
inline constexpr auto PorDataDoLancamento = "DATA DO LANCAMENTO NO EXTRATO";
bool imprimeExtratoAutonomo(const ExtratoAutonomo &e, bool preview);

} // namespace cv::contracts::carriers
