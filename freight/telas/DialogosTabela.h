#pragma once
// The modal dialogs of the freight-table register, bound to its nested datasets: the
// route-key dialog (Form_TabelaRota), table copy (Form_DuplicarTabela), observation lines
// (Form_TabelaObservacoes), route relationships (Form_TabelaDeFreteRelacionarRota), the
// discount row (Form_TabelaDeFreteDesconto) and the routes-and-brackets view
// (Form_TabelaDeFreteRotasTarifas). Each opens through the modal runner.

#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::freight {

// What the dialogs work on: the register's datasets, its broker and its client look-up. The
// register (TForm_TabelaCadastro) is one; the dialogs know it only as this, so the two files
// have one direction.
class TabelaEmEdicao {
public:
    data::ClientDataSet *ClientDataSet_TabelaDeFrete = nullptr, *ClientDataSet_TabelaDeFreteVigencia = nullptr,
                        *ClientDataSet_TabelaDeFreteRota = nullptr, *ClientDataSet_TabelaDeFreteTarifa = nullptr,
                        *ClientDataSet_Desconto = nullptr, *ClientDataSet_RelRota = nullptr, *ClientDataSet_RelRotaItem = nullptr,
                        *ClientDataSet_Divisao = nullptr, *ClientDataSet_TabelaObs = nullptr;
    data::ClientDataSet *ClientDataSet_GrupoDeReajuste = nullptr, *ClientDataSet_PesquisarCliente = nullptr,
                        *ClientDataSet_PesquisarTabelaGeral = nullptr, *ClientDataSet_ClienteComTabelaCadastrada = nullptr,
                        *ClientDataSet_Vendedor = nullptr, *ClientDataSet_TabelaGeral = nullptr, *ClientDataSet_Obs = nullptr,
                        *ClientDataSet_ChaveDeAcessoOrigem = nullptr, *ClientDataSet_ChaveDeAcessoDestino = nullptr,
                        *ClientDataSet_Filial = nullptr, *ClientDataSet_Estado = nullptr, *ClientDataSet_Regiao = nullptr,
                        *ClientDataSet_Regioes = nullptr, *ClientDataSet_Pruduto = nullptr;

    // Replaceable in tests: client look-up (TipoDePesquisa, texto, título) -> CNPJ.
    std::function<QString(const QString &, const QString &, const QString &)> consultaCliente;

    virtual bool somenteLeitura() const = 0;
    virtual QString tabelaAberta() const = 0;
    virtual remote::ConnectionBroker *comercial() const = 0;
    // The window the dialogs open over.
    virtual QWidget *janelaDosDialogos() = 0;

protected:
    ~TabelaEmEdicao() = default;
};

// Writes the key of one end of the current route; false when nothing was written.
bool InformaChaveDaRota(TabelaEmEdicao &tela, bool origem);

// The source table chosen in the copy dialog, or empty when cancelled.
QString EscolheTabelaParaCopiar(TabelaEmEdicao &tela);

// Copies the standard lines into a table without lines, then opens the lines dialog.
void EditaObservacoes(TabelaEmEdicao &tela);

// Adds the current route to the current relationship (the route grid's double click); the
// refusal's message when it cannot.
bool RelacionaRotaAtual(TabelaEmEdicao &tela);
void EditaRelacionamentos(TabelaEmEdicao &tela);

// Inserts the discount row of the current route; false (with the message) when it has one.
bool NovoDesconto(TabelaEmEdicao &tela);
void EditaDesconto(TabelaEmEdicao &tela);

void MostraRotasTarifas(TabelaEmEdicao &tela);

// The next line order of `tipo` among the table's lines.
QString ProximaOrdemDeObservacao(data::ClientDataSet &linhas, const QString &tipo);

} // namespace cv::freight
