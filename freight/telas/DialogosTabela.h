#pragma once
// The modal dialogs of the freight-table register, bound to its nested datasets: the
// route-key dialog (Form_TabelaRota), table copy (Form_DuplicarTabela), observation lines
// (Form_TabelaObservacoes), route relationships (Form_TabelaDeFreteRelacionarRota), the
// discount row (Form_TabelaDeFreteDesconto) and the routes-and-brackets view
// (Form_TabelaDeFreteRotasTarifas). Each opens through the modal runner.

#include <QString>

class QDialog;

namespace cv::data { class ClientDataSet; }

namespace cv::freight {

class TForm_TabelaCadastro;

// Writes the key of one end of the current route; false when nothing was written.
bool InformaChaveDaRota(TForm_TabelaCadastro &tela, bool origem);

// The source table chosen in the copy dialog, or empty when cancelled.
QString EscolheTabelaParaCopiar(TForm_TabelaCadastro &tela);

// Copies the standard lines into a table without lines, then opens the lines dialog.
void EditaObservacoes(TForm_TabelaCadastro &tela);

// Adds the current route to the current relationship (the route grid's double click); the
// refusal's message when it cannot.
bool RelacionaRotaAtual(TForm_TabelaCadastro &tela);
void EditaRelacionamentos(TForm_TabelaCadastro &tela);

// Inserts the discount row of the current route; false (with the message) when it has one.
bool NovoDesconto(TForm_TabelaCadastro &tela);
void EditaDesconto(TForm_TabelaCadastro &tela);

void MostraRotasTarifas(TForm_TabelaCadastro &tela);

// The next line order of `tipo` among the table's lines.
QString ProximaOrdemDeObservacao(data::ClientDataSet &linhas, const QString &tipo);

} // namespace cv::freight
