/*
 * Chooses the number to record on a duplicata from its account's bank and asks that bank's driver
 * for the check digit. The public functions trim the bank code and branch on it; the digit helpers
 * check that the text is numeric, build a TituloDoNumero with just the fields they need and pass
 * it to digitoDoDriver, which finds the operation through the registry. The only state kept here
 * is the once-flag of the registry fill, and refusals leave as ErroDeConversao.
 */
#include "collection/NossoNumero.h"

#include "collection/banks/Bancos.h"
#include "collection/engine/DriverDeBanco.h"
#include "collection/engine/Rotinas.h"
#include "collection/engine/Titulo.h"
#include "shell/Formatacao.h"

#include <mutex>

namespace cv::collection {

namespace {

using shell::IncrementaComZeros;

// The screen refuses a text that is not a number in its own words before a bank sees it.
void exigeNumero(const QString &texto)
{
    // Only the ASCII digits pass, so a sign, an inner space or a digit of another script is
    // refused. An empty text passes, which lets an account without a portfolio through.
    for (QChar c : texto)
        if (c < u'0' || c > u'9')
            throw shell::ErroDeConversao(("'" + QString(c) + QString::fromUtf8("' não é um valor inteiro válido")).toStdString());
}

// The main programs fill the registry at start; the server and a rule's test, which never open
// the boleto engine, have it filled here once.
std::shared_ptr<const DriverDeBanco> driverDe(const QString &banco)
{
    // The lookup comes first, so a program that filled the registry at start never registers the
    // banks again. When several threads miss at once, call_once lets one fill it and holds the
    // others until it is done, after which each looks again.
    static std::once_flag registrados;
    auto d = driverDoBanco(banco);
    if (!d) {
        std::call_once(registrados, registraBancos);
        d = driverDoBanco(banco);
    }
    if (!d)
        throw shell::ErroDeConversao(("Banco " + banco + QString::fromUtf8(" sem regra de dígito")).toStdString());
    return d;
}

// The title the digit rules read: the account's bank, agency, account and portfolio with `numero`.
struct TituloDoNumero {
    TbolTitulo t;
    TituloDoNumero(const QString &banco, const QString &agencia, const QString &conta, const QString &carteira,
                   const QString &numero)
    {
        t.Cedente.ContaBancaria.Banco.setCodigo(banco);
        t.Cedente.ContaBancaria.CodigoAgencia = agencia;
        t.Cedente.ContaBancaria.NumeroConta = conta;
        t.Carteira = carteira;
        t.NossoNumero = numero;
    }
};

// The bank driver's digit of `titulo` (`operacao` empty: the digit it prints after the nosso
// número); a driver's refusal reaches the screen as the conversion error it already answers.
QString digitoDoDriver(const TituloDoNumero &titulo, const QString &operacao = {})
{
    const QString banco = titulo.t.Cedente.ContaBancaria.Banco.Codigo();
    const auto driver = driverDe(banco);
    // Either lookup gives a null pointer when the driver lacks the operation. The driver is held
    // in a local for as long as the pointer is used.
    const auto *op = operacao.isEmpty() ? driver->operacao<CalcularDigitoNossoNumero>()
                                        : driver->operacaoOutra<QString(const TbolTitulo &)>(operacao);
    if (!op)
        throw shell::ErroDeConversao(("Banco " + banco + QString::fromUtf8(" sem regra de dígito")).toStdString());
    try {
        return (*op)(titulo.t);
    } catch (const ErroDeCobranca &e) {
        throw shell::ErroDeConversao(e.what());
    }
}

// The first characters of the account the screen has always read, as it read them.
QString digito341(const ContaDoNossoNumero &c, const QString &numero)
{
    // An agency of "12345" is read as "1234"; a shorter text stays short, as nothing is padded
    // here.
    const QString agencia = c.agencia.left(4), conta = c.contaCorrente.left(5), carteira = c.carteira.left(3);
    const QString n = numero.trimmed();
    for (const QString *x : {&agencia, &conta, &carteira, &n})
        exigeNumero(*x);
    return digitoDoDriver({QStringLiteral("341"), agencia, conta, carteira, n});
}

// Only the agency goes along, zero-filled to four digits; account and portfolio stay empty. The
// number is not trimmed here, so callers pass it already zero-filled.
QString digito389(const ContaDoNossoNumero &c, const QString &numero)
{
    exigeNumero(numero);
    return digitoDoDriver({QStringLiteral("389"), IncrementaComZeros(c.agencia, 0, 4), {}, {}, numero});
}

QString digito422(const QString &numero)
{
    const QString n = numero.trimmed();
    exigeNumero(n);
    return digitoDoDriver({QStringLiteral("422"), {}, {}, {}, n});
}

// The screen numbers bank 237 in portfolio 09, whatever the account's.
QString digito237(const QString &numero)
{
    exigeNumero(numero);
    return digitoDoDriver({QStringLiteral("237"), {}, {}, QStringLiteral("09"), numero});
}

// The caller appends this result whole, unlike those of 237 and 341, which are cut to their first
// character.
QString duplo041(const QString &numero)
{
    exigeNumero(numero);
    return digitoDoDriver({QStringLiteral("041"), {}, {}, {}, numero}, QStringLiteral("CalcularDigitoDuploNossoNumero"));
}

} // namespace

// The bank decides first, then the print state. Banks 041, 237, 399, 001, 353 and 748 get a number
// whatever the state; 341 and the banks not named here get one only while the duplicata awaits
// printing, so one already printed keeps its number.
NossoNumeroDaDuplicata nossoNumeroDaDuplicata(const ContaDoNossoNumero &conta, const DuplicataDoNossoNumero &dup)
{
    NossoNumeroDaDuplicata out;
    const QString banco = conta.banco.trimmed();
    const QString f = dup.fatura.trimmed();
    const bool aguardando = dup.situacao.trimmed() == QLatin1String(AguardandoImpressao);
    if (banco == QLatin1String("041")) {
        const QString tipo = conta.tipoImpressao.trimmed();
        // A print kind other than these two leaves the number empty.
        if (tipo == QLatin1String(PreImpresso)) {
            out.numero = dup.numeroDigitado.trimmed() + dup.digitoDigitado.trimmed();
        } else if (tipo == QLatin1String(ImpressoLaser)) {
            const QString n = IncrementaComZeros(f, 1, 8);
            out.numero = n + duplo041(n);
        }
    } else if (banco == QLatin1String("237")) {
        // Invoice "1234" becomes "00000001234", and one digit makes it twelve characters.
        const QString n = IncrementaComZeros(dup.fatura, 0, 11);
        out.numero = n + digito237(n).left(1);
    } else if (banco == QLatin1String("399")) {
        out.numero = dup.numeroDigitado + dup.digitoDigitado.left(1);
    } else if (banco == QLatin1String("001")) {
        out.numero = dup.fatura;
    } else if (banco == QLatin1String("353")) {
        out.numero = IncrementaComZeros(dup.numeroDigitado.trimmed(), 1, 8) + dup.digitoDigitado;
    } else if (banco == QLatin1String("748")) {
        // The number is given in any state, but the account's counter moves only while the
        // duplicata awaits printing, so a reprint does not change it.
        out.numero = IncrementaComZeros(dup.fatura, 1, 5);
        if (aguardando)
            out.numeroDaConta = IncrementaComZeros(f, 1, 5);
    } else if (banco == QLatin1String("341")) {
        // The digit is asked for the trimmed invoice, while the recorded number takes its
        // eight-wide form.
        if (aguardando)
            out.numero = IncrementaComZeros(f, 0, 8) + digito341(conta, f).left(1);
    } else if (aguardando) {
        // Banks 389 and 422 also end here, with the zero-filled number and no digit.
        out.numero = IncrementaComZeros(f, 0, 8);
    }
    return out;
}

// The digit is computed on the zero-filled number, so what the edit shows and what the driver read
// are the same text. For other banks the typed text comes back unchecked, even when it is not a
// number.
NumeroDigitado conferenciaDoNumeroDigitado(const ContaDoNossoNumero &conta, const QString &numero, const QString &digito)
{
    const QString banco = conta.banco.trimmed();
    if (banco == QLatin1String("041")) {
        const QString n = IncrementaComZeros(numero, 0, 8);
        return {n, duplo041(n)};
    }
    if (banco == QLatin1String("341")) {
        const QString n = IncrementaComZeros(numero, 0, 8);
        return {n, digito341(conta, n)};
    }
    if (banco == QLatin1String("389")) {
        const QString n = IncrementaComZeros(numero, 0, 8);
        return {n, digito389(conta, n)};
    }
    if (banco == QLatin1String("422")) {
        const QString n = IncrementaComZeros(numero, 0, 8);
        return {n, digito422(n)};
    }
    return {numero, digito};
}

// On false, proximo is left untouched. On true both fields are replaced: invoice "1234" gives
// "00001235", with the digit of that new number and not of the one just printed.
bool proximoNossoNumero(const ContaDoNossoNumero &conta, const QString &fatura, NumeroDigitado &proximo)
{
    const QString banco = conta.banco.trimmed();
    if (banco != QLatin1String("041") && banco != QLatin1String("389") && banco != QLatin1String("422"))
        return false;
    proximo.numero = shell::IncrementaComZeros(fatura.trimmed(), 1, 8);
    if (banco == QLatin1String("041"))
        proximo.digito = duplo041(proximo.numero);
    else if (banco == QLatin1String("389"))
        proximo.digito = digito389(conta, proximo.numero);
    else
        proximo.digito = digito422(proximo.numero);
    return true;
}

} // namespace cv::collection
