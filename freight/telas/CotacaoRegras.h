#pragma once
// Rules of the freight quotation that need no window: the freight of one item, its cubage,
// the operation code, the informed freight's recalculation and the totals of the letter.

#include "freight/Frete.h"
#include "freight/LocalizaRota.h"
#include "freight/NotaEmLancamento.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace cv::freight {

// The quotation has no bill being entered: it stands in for one with no pickup order, no
// divisor and no product, so the calculation never reaches into the invoice entry.
class NotaDaCotacao : public NotaEmLancamento {
public:
    explicit NotaDaCotacao(QString cnpjCliente = {}) : m_cnpj(std::move(cnpjCliente)) {}
    int FatorDivisorio() const override { return 1; }
    QString SerieDoConhecimento() const override { return {}; }
    QString CodigoDoProduto() const override { return {}; }
    QString CnpjRemetente() const override { return m_cnpj; }
    double CalculaTaxaDeColeta(const QString &) override { return 0; }
    ChaveDaColeta ColetaDoConhecimento() const override { return {}; }
    ChaveDaColeta ColetaDaTarifaDeColeta() const override { return {}; }
    double TarifaDeColeta() const override { return 0; }

private:
    QString m_cnpj;
};

// The figures of one quotation item that price it.
struct ItemDaCotacao {
    QString UfColeta, CidadeColeta, UfEntrega, CidadeEntrega;
    QString CifFob = QStringLiteral("CIF");
    double Volumes = 0, Peso = 0, ValorDaNota = 0, MetragemCubica = 0;
};

// What the screen read for the quotation and the item before pricing it.
struct PedidoDeCalculo {
    QString Tabela;                  // the client's CNPJ, or the general table picked
    bool TabelaEscolhida = false;    // Tabela is a general table the user picked
    QString FilialOrigem, FilialDestino;
    QString CnpjDoCliente;
    QString ClassificacaoFiscal;     // of the client, for the operation code
    QString NotaFiscalServico;       // of the session branch
    QString RegiaoDaFilialDestino;   // of the delivery city in the destination branch
    QString RegiaoDoCliente;         // of the delivery city for the client, else "GENERICO"
    QString FilialDaColeta;          // branch that serves the pickup city, else the session's
    QString TabelaNaoCadastrado;     // the table for clients that are not registered, if any
    ItemDaCotacao item;
};

// "6" + classification when pickup and delivery states differ, else "5" + it; 4 characters.
QString codigoDeOperacao(const QString &ufColeta, const QString &ufEntrega, const QString &classificacaoFiscal);

// Route location and freight of one item, on the item's own volumes, weight, goods value and
// cubic metres (one invoice: one quoted shipment). False leaves `frete` untouched; the reason
// went through the message sink.
bool calculaFreteDoItem(const PedidoDeCalculo &pedido, const ContextoDaRota &rota, const ContextoDoFrete &contexto,
                        TFrete &frete);

// Cubage of an item and of a measurement, rounded to 3 decimals.
double pesoCubadoDe(double razao, double metragemCubica);
double metragemDoPesoCubado(double razao, double pesoCubado);   // 0 when razao <= 0
double metragemDaMedida(double largura, double altura, double comprimento, int quantidade);

// The letter's item table and totals.
struct LinhaDaCarta {
    QString NotaFiscal, CidadeColeta, UfColeta, CidadeEntrega, UfEntrega, CifFob;
    int Volumes = 0;
    double Peso = 0, ValorDaNota = 0, FreteTotal = 0;
};
inline constexpr int kLinhasDaCarta = 16;
// Heading, rule, at most 16 item lines, rule and the "TOTAIS" line, as the letter prints them.
QStringList tabelaDaCarta(const QList<LinhaDaCarta> &itens);

} // namespace cv::freight
