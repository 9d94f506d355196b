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

} // namespace cv::invoices::instalacao
