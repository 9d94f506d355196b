#pragma once
// Installation-specific rules of the freight calculation and the route location, each as one
// named predicate over the session record, so the firm and the comparison are stated once.
// Names are compared trimmed and exact unless the predicate says otherwise.

#include <QString>

namespace cv::shell { struct TConfig; }

namespace cv::freight::instalacao {

QString nome(const shell::TConfig &c);   // NomeFantasia, trimmed

// Pickup fee by weight after the "was it collected?" question, no pickup-order routine;
// directed FOB routes of the sender tried first; "show every route" lists all versions.
bool perguntaSeFoiColetada(const shell::TConfig &c);
bool fobDirigidoPeloRemetentePrimeiro(const shell::TConfig &c);
bool mostraTodasAsRotasQuandoPedido(const shell::TConfig &c);
bool buscaRemetenteDirigidoSemTabela(const shell::TConfig &c);   // every installation but one

// The bracket's unit list offers "UNI" at the firm's head office (branch "01").
bool unidadeUniNaTarifa(const shell::TConfig &c);

// Routes restricted to the bill's product code.
bool rotaPorCodigoDoProduto(const shell::TConfig &c);
// Freight divided by the bill's FatorDivisorio.
bool divideFretePeloFatorDivisorio(const shell::TConfig &c);
// The Simples Nacional remark: left out, or emptied again.
bool semObservacaoDoSimples(const shell::TConfig &c);
// Simples Nacional charge on weight and value freight only.
bool simplesSobrePesoEValor(const shell::TConfig &c);
// Toll fractions always of 100 kg (name begins with the firm's name).
bool pedagioPorCemQuilos(const shell::TConfig &c);
// Total grossed up by 7 % with no tax amount, for one branch.
bool freteTotalSemIcmsDaFilial(const shell::TConfig &c);
// MINUTA bills carry the subcontracting remark.
bool observacaoDeMinutaSubcontratada(const shell::TConfig &c);
// The informed-freight dialog's "Isento de ICMS" box, hidden at one firm.
bool isentoDeIcmsNoFreteInformado(const shell::TConfig &c);
// Insurance kept on top of the minimum freight for one payer table.
bool seguroSobreFreteMinimo(const shell::TConfig &c, const QString &tabela);

// The payer table of seguroSobreFreteMinimo. The firm's table is configured per installation;
// empty (the default) means the rule applies to no table.
QString tabelaComSeguroSobreFreteMinimo();
void setTabelaComSeguroSobreFreteMinimo(const QString &cnpj);

} // namespace cv::freight::instalacao
