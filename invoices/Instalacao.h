#pragma once
// Installation-specific rules of the invoice entry, one named predicate each over the session
// record. Most compare the installation's name trimmed; those marked "exact" compare it as
// stored, so a name kept with a trailing blank does not match them.

#include <QString>

namespace cv::shell { struct TConfig; }

namespace cv::invoices::instalacao {

// Trimmed.
bool painelKzw(const shell::TConfig &c);                    // haulage, advance, toll, second plate
bool semDisponibilizarParaEntrega(const shell::TConfig &c); // also reads the branch's AIDF
bool dataDeCadastroEditavel(const shell::TConfig &c);       // entry date typed in
bool ordemDeCompraDoPit(const shell::TConfig &c);           // purchase order shown, padded to 12
bool botaoDeEtiquetas(const shell::TConfig &c);
bool percentualDeUmEmUm(const shell::TConfig &c);           // "Qual %" 1..100, ICMS panel by a chord
bool fatorDivisorio(const shell::TConfig &c);               // divisor shown, no default product
bool naoConfereAPlaca(const shell::TConfig &c);

// Exact.
bool serieNf(const shell::TConfig &c);                      // new bills of series "NF"
bool servicoPrimeiro(const shell::TConfig &c);              // service code shown, focus order
bool painelDeUnidade(const shell::TConfig &c);              // also needs the session branch "01"
bool pedidosDeCompra(const shell::TConfig &c);              // order and second order of the rows
bool paletes(const shell::TConfig &c);

// Trimmed: the parties and invoice rows.
bool semAvisoDeNotaRepetida(const shell::TConfig &c);       // an invoice may repeat silently
bool notaNfstNaMesmaCidade(const shell::TConfig &c);        // typed-number rows "NFST" within one city
// Trimmed: the invoice printing screen loads no maintenance tabs on row change, names no
// carrier, neither saves the invoice row nor deletes with the Delete key.
bool impressaoDeNotaSemManutencao(const shell::TConfig &c);

// Trimmed: the places, sector and destination branch.
bool coletaSempreDoRemetente(const shell::TConfig &c);      // pickup at the sender's city in any state
bool locaisFixos(const shell::TConfig &c);                  // the four place buttons do nothing
bool calculadoAteDoRedespacho(const shell::TConfig &c);     // the forwarding carrier's city prices the freight
bool redespachoSoParaOutraFilial(const shell::TConfig &c);  // no automatic carrier to the session branch
bool cubagemPelaFilial02(const shell::TConfig &c);          // branch "14" prices cubage by branch "02"
bool cfopDoEmbarcadorParticular(const shell::TConfig &c);   // one shipper's bills take CFOP 357
// The carrier whose destination branch is chosen among those serving the sector: its own CNPJ
// (CnpjDaInstalacao) equals the setting, trimmed; an empty setting matches nobody.
bool filialDestinoPeloSetor(const shell::TConfig &c);

// Trimmed: a new bill and its confirm.
bool impressoAoLancar(const shell::TConfig &c);             // new bills "DOCUMENTO IMPRESSO"
bool naturezaSucata(const shell::TConfig &c);               // new bills "SUCATA"; service series kept
bool fobAoLancar(const shell::TConfig &c);                  // new bills "FOB"
bool cidadeAtendidaObrigatoria(const shell::TConfig &c);    // the recipient's city must be served
bool coletaEProdutoObrigatorios(const shell::TConfig &c);   // "UNI" bills need a pickup and a product
bool impressoPodeMudar(const shell::TConfig &c);            // printed "UNI" bills of CT-e issuers change
bool redespachoPedeCifFob(const shell::TConfig &c);         // a carrier needs its CIF/FOB
bool servicoDasNotasProprio(const shell::TConfig &c);       // invoice rows keep their own service
bool serieDaListaEEmbarcador(const shell::TConfig &c);      // series from the list, one shipper apart
// ICMS-reduction marks from the payer's PercentualICMS (one installation only at branch "32").
bool icmsPeloPagador(const shell::TConfig &c);
bool icmsNuncaReduzido(const shell::TConfig &c);

// Installation data, settings in the environment with an empty default:
// CARROVELOX_CNPJ_FILIAL_DESTINO_PELO_SETOR and CARROVELOX_CNPJ_EMBARCADOR_CFOP_357.
QString cnpjDaFilialDestinoPeloSetor();
void defineCnpjDaFilialDestinoPeloSetor(const QString &cnpj);
QString cnpjDoEmbarcadorParticular();
void defineCnpjDoEmbarcadorParticular(const QString &cnpj);

} // namespace cv::invoices::instalacao

namespace cv::invoices::instalacao {

// Trimmed: the volume labels. A range of bills numbered per bill, not per invoice row.
bool etiquetasPorConhecimento(const shell::TConfig &c);
// The installation's per-invoice label form: printer copies of one drawing, or labels numbered
// one by one; none of them prints nothing.
bool etiquetaLonverde(const shell::TConfig &c);
bool etiquetaNobrisca(const shell::TConfig &c);
bool etiquetaFelquiro(const shell::TConfig &c);
bool etiquetaZnq(const shell::TConfig &c);

// Trimmed: the informed freight's remark goes into the current observation row.
bool observacaoDoFreteInformado(const shell::TConfig &c);

// Trimmed: a change of CIF/FOB keeps the bill's first observation row.
bool mantemPrimeiraObservacao(const shell::TConfig &c);

} // namespace cv::invoices::instalacao

namespace cv::invoices::instalacao {

// Trimmed: the entry's deletion goes through the grouping deletion of the server.
bool exclusaoPeloAgrupamento(const shell::TConfig &c);

} // namespace cv::invoices::instalacao
