#pragma once
// Rules of the entry's parties and invoice rows that need no window: how a typed party is
// searched, the invoice number padded or read from the NF-e access key, weights and values
// kept sound, and the warning for an invoice another bill already carries.

#include <QString>
#include <QVariant>
#include <optional>

namespace cv::invoices {

// --- parties -----------------------------------------------------------------------------------

enum class TipoDeParte { Cnpj, Fantasia, RazaoSocial, CodigoDoCliente };
// The kind box's text, trimmed; anything else searches by CNPJ.
TipoDeParte tipoDeParte(const QString &texto);

// Eleven digits typed into the CNPJ mask leave its 15th character blank: they are laid out
// again as a CPF ("999.999.999-99"). Only the CNPJ kind has that mask: a name whose 15th
// character is a blank is searched as typed. Any other text comes back as it is.
bool cpfNaMascaraDoCnpj(const QString &texto);
QString textoDaParte(TipoDeParte tipo, const QString &texto);

// Whether the typed text must carry right CNPJ/CPF check digits: every kind but the two name
// kinds, when the session does not accept wrong ones ("NAO").
bool confereDigitosDaParte(TipoDeParte tipo, const QString &aceitaCnpjErrado);

// The condition appended to the party's client statement, with its one parameter. Names are
// matched from their start, the typed % and _ literally; the client code reads every client
// (no condition, no parameter).
struct CondicaoDaParte {
    QString condicao;
    QString parametro;
    QString valor;
};
CondicaoDaParte condicaoDaParte(TipoDeParte tipo, const QString &texto);

// Whether the party's state registration is checked: the session checks them ("NAO") and the
// client is not exempt ("ISENTO").
bool confereInscricaoDaParte(const QString &inscricao, const QString &aceitaIEErrada);

// --- invoice rows ----------------------------------------------------------------------------------

// The typed invoice number with zeros in front up to eight digits ("123" -> "00000123").
// Throws shell::ErroDeConversao when the text is not a whole number.
QString numeroDaNota(const QString &texto);

// The fields of a 44-digit NF-e access key, as the tax authority lays it out.
struct ChaveDeAcessoNFe {
    QString uf;            // 2: state code
    QString anoMes;        // 4: YYMM of issue
    QString cnpj;          // 14: issuer
    QString modelo;        // 2
    QString serie;         // 3
    QString numero;        // 9: the invoice's number
    QString tipoDeEmissao; // 1
    QString codigo;        // 8: random code
    QString digito;        // 1: check digit (modulo 11)
    // The invoice number as the entry stores it: the last eight of the nine digits.
    QString notaFiscal() const { return numero.right(8); }
    bool digitoConfere() const;
};
// The key read from a scanned or typed text: exactly 44 digits once trimmed; empty otherwise.
std::optional<ChaveDeAcessoNFe> leChaveDeAcesso(const QString &texto);
// The check digit of the first 43 digits of a key.
QString digitoDaChaveDeAcesso(const QString &quarentaETres);

// The invoice number taken from the DANFE field: characters 27 to 34 of a text of exactly 44
// characters once trimmed; nothing for any other length.
std::optional<QString> numeroDaChave(const QString &danfe);

// An invoice's weight or value, or a volume count, as stored: empty, zero or negative becomes
// 0; any positive amount is kept as typed (a 0.4 kg parcel is not lost).
double quantiaDaNota(const QVariant &valor);

// A bill already carrying the invoice (first row of the repeated-invoice look-up).
struct NotaJaLancada {
    QString filialLancamento, controle, conhecimento, serieDaNota, servico, situacao;
};
enum class FocoDoAviso { Nenhum, Servico, NotaFiscal };
struct AvisoDeNotaRepetida {
    QString mensagem;                 // empty: no warning
    FocoDoAviso foco = FocoDoAviso::Nenhum;
};
// Printed bills point to another service; a bill still waiting to be printed may be removed
// instead. Any other status gives no warning. The warning never refuses the row.
AvisoDeNotaRepetida avisoDeNotaRepetida(const NotaJaLancada &n);

} // namespace cv::invoices
