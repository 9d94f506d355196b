/*
 * Holds the rules for parties and invoice rows as plain functions that work only on their
 * arguments. For a party, the kind is read first, then the text is laid out for that kind, and
 * kind and text together give the search condition. For an invoice, the access key is cut into
 * fields whose check digit is tested separately, and a repeated invoice is turned into a message
 * plus the field to return to.
 */
#include "invoices/RegrasDaNota.h"

#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"

namespace cv::invoices {

TipoDeParte tipoDeParte(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t == QLatin1String("FANTASIA"))
        return TipoDeParte::Fantasia;
    if (t == QString::fromUtf8("RAZÃO SOCIAL"))
        return TipoDeParte::RazaoSocial;
    if (t == QString::fromUtf8("CÓDIGO DO CLIENTE"))
        return TipoDeParte::CodigoDoCliente;
    return TipoDeParte::Cnpj;
}

// Index 14 is the place of the twelfth digit in the CNPJ mask: "12.345.678/901" fills indexes 0 to
// 13, and a blank follows. The size is tested first because at() must stay inside the text.
bool cpfNaMascaraDoCnpj(const QString &texto) { return texto.size() >= 15 && texto.at(14) == QLatin1Char(' '); }

QString textoDaParte(TipoDeParte tipo, const QString &texto)
{
    return tipo == TipoDeParte::Cnpj && cpfNaMascaraDoCnpj(texto) ? shell::CpfDoTextoDoCnpj(texto) : texto;
}

bool confereDigitosDaParte(TipoDeParte tipo, const QString &aceitaCnpjErrado)
{
    // Only the exact text "NAO" turns the check on; the client code kind is checked as well.
    return tipo != TipoDeParte::Fantasia && tipo != TipoDeParte::RazaoSocial && aceitaCnpjErrado == QLatin1String("NAO");
}

CondicaoDaParte condicaoDaParte(TipoDeParte tipo, const QString &texto)
{
    switch (tipo) {
    case TipoDeParte::Fantasia:
        // The doubled backslash is a single one in the SQL. The text is escaped before the "%" is
        // added, so only the added one is a wildcard.
        return {QStringLiteral("Where Fantasia Like :Fantasia ESCAPE '\\'"), QStringLiteral("Fantasia"),
                shell::EscapaLike(texto) + QLatin1Char('%')};
    case TipoDeParte::RazaoSocial:
        // The parameter is spelled RazaSocial in the condition and in the name beside it; the two
        // must stay equal or the value finds no parameter.
        return {QStringLiteral("Where RazaoSocial Like :RazaSocial ESCAPE '\\'"), QStringLiteral("RazaSocial"),
                shell::EscapaLike(texto) + QLatin1Char('%')};
    case TipoDeParte::CodigoDoCliente: return {};
    case TipoDeParte::Cnpj: break;
    }
    // Compared with "=", so the text must already have the stored layout; textoDaParte comes
    // before this.
    return {QStringLiteral("Where Cnpj=:Cnpj"), QStringLiteral("Cnpj"), texto};
}

bool confereInscricaoDaParte(const QString &inscricao, const QString &aceitaIEErrada)
{
    return aceitaIEErrada == QLatin1String("NAO") && inscricao.trimmed() != QLatin1String("ISENTO");
}

// Adding 0 leaves the number as it is and uses only the padding.
QString numeroDaNota(const QString &texto) { return shell::IncrementaComZeros(texto, 0, 8); }

QString digitoDaChaveDeAcesso(const QString &quarentaETres)
{
    // weights 2 to 9 from the right, repeating; a remainder of 0 or 1 gives 0
    int soma = 0, peso = 2;
    // For a text ending in "15" after zeros, the sum is 5×2 + 1×3 = 13, the remainder 2 and the
    // digit 9.
    for (qsizetype i = quarentaETres.size() - 1; i >= 0; --i) {
        soma += quarentaETres.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit.
    return QString::number(resto < 2 ? 0 : 11 - resto);
}

bool ChaveDeAcessoNFe::digitoConfere() const
{
    // The fields are joined in the order of the key, 43 digits in all; another order would change
    // the weights.
    return digitoDaChaveDeAcesso(uf + anoMes + cnpj + modelo + serie + numero + tipoDeEmissao + codigo) == digito;
}

std::optional<ChaveDeAcessoNFe> leChaveDeAcesso(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.size() != 44)
        return std::nullopt;
    // Accepts only 0 to 9, since QChar::isDigit would let digits of other scripts through. The
    // check digit is not tested here: the caller asks digitoConfere().
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    ChaveDeAcessoNFe k;
    k.uf = t.mid(0, 2);
    k.anoMes = t.mid(2, 4);
    k.cnpj = t.mid(6, 14);
    k.modelo = t.mid(20, 2);
    k.serie = t.mid(22, 3);
    k.numero = t.mid(25, 9);
    k.tipoDeEmissao = t.mid(34, 1);
    k.codigo = t.mid(35, 8);
    k.digito = t.mid(43, 1);
    return k;
}

std::optional<QString> numeroDaChave(const QString &danfe)
{
    const QString t = danfe.trimmed();
    if (t.size() != 44)
        return std::nullopt;
    // Starts at index 26, one past the start of the nine-digit number, so "000012345" gives
    // "00012345", the same as notaFiscal(). Only the length is tested, not that the characters are
    // digits.
    return t.mid(26, 8);
}

double quantiaDaNota(const QVariant &valor)
{
    if (valor.isNull() || !valor.isValid())
        return 0;
    bool ok = false;
    const double v = valor.toDouble(&ok);
    // Text that is no number gives 0 too, as does NaN, which is not greater than 0.
    return ok && v > 0 ? v : 0;
}

AvisoDeNotaRepetida avisoDeNotaRepetida(const NotaJaLancada &n)
{
    const QString situacao = n.situacao.trimmed();
    // The part both messages share; it is built before the status is known and dropped when no
    // warning is due.
    const QString comum = QStringLiteral(" - Série ") + n.serieDaNota.trimmed() + QString::fromUtf8(" - Serviço nº ") + n.servico +
                          QString::fromUtf8(" ... Você até pode cadastrar esta mesma nota fiscal para este cliente, mas com outro "
                                            "tipo de serviço, por Ex. Re-Entrega...");
    if (situacao == QLatin1String("DOCUMENTO IMPRESSO"))
        return {QString::fromUtf8("Nota Fiscal já esta cadastrada para o Filial nº ") + n.filialLancamento +
                    QString::fromUtf8(" - CTRC nº ") + n.conhecimento.trimmed() + comum,
                FocoDoAviso::Servico};
    if (situacao == QLatin1String("AGUARDANDO IMPRESSAO"))
        return {QString::fromUtf8("Nota Fiscal já esta cadastrada, porém o CTRC ainda não foi Impresso, segue o nº da filial ") +
                    n.filialLancamento + QString::fromUtf8(" - Controle nº ") + n.controle + comum +
                    QString::fromUtf8(" ou até mesmo excluir este cadastro, já que o mesmo ainda não foi impresso!"),
                FocoDoAviso::NotaFiscal};
    return {};
}

} // namespace cv::invoices
