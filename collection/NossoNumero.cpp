#include "collection/NossoNumero.h"

#include "shell/DigitoVerificador.h"
#include "shell/Formatacao.h"

namespace cv::collection {

namespace {

using shell::IncrementaComZeros;

QString digito341(const ContaDoNossoNumero &c, const QString &numero)
{
    return shell::DigitoModulo10De20(c.agencia.left(4) + c.contaCorrente.left(5) + c.carteira.left(3) + numero.trimmed());
}

QString digito389(const ContaDoNossoNumero &c, const QString &numero)
{
    return shell::DigitoModulo11De14(IncrementaComZeros(c.agencia, 0, 4) + numero);
}

} // namespace

NossoNumeroDaDuplicata nossoNumeroDaDuplicata(const ContaDoNossoNumero &conta, const DuplicataDoNossoNumero &dup)
{
    NossoNumeroDaDuplicata out;
    const QString banco = conta.banco.trimmed();
    const QString f = dup.fatura.trimmed();
    const bool aguardando = dup.situacao.trimmed() == QLatin1String(AguardandoImpressao);
    if (banco == QLatin1String("041")) {
        const QString tipo = conta.tipoImpressao.trimmed();
        if (tipo == QLatin1String(PreImpresso)) {
            out.numero = dup.numeroDigitado.trimmed() + dup.digitoDigitado.trimmed();
        } else if (tipo == QLatin1String(ImpressoLaser)) {
            QString n = IncrementaComZeros(f, 1, 8);
            n += shell::DigitoModulo10(n);
            const QString d = shell::DigitoModulo11(n, 7, false);
            out.numero = n + d;
        }
    } else if (banco == QLatin1String("237")) {
        const QString n = IncrementaComZeros(dup.fatura, 0, 11);
        out.numero = n + shell::DigitoNossoNumeroP(QStringLiteral("09") + n).left(1);
    } else if (banco == QLatin1String("399")) {
        out.numero = dup.numeroDigitado + dup.digitoDigitado.left(1);
    } else if (banco == QLatin1String("001")) {
        out.numero = dup.fatura;
    } else if (banco == QLatin1String("353")) {
        out.numero = IncrementaComZeros(dup.numeroDigitado.trimmed(), 1, 8) + dup.digitoDigitado;
    } else if (banco == QLatin1String("748")) {
        out.numero = IncrementaComZeros(dup.fatura, 1, 5);
        if (aguardando)
            out.numeroDaConta = IncrementaComZeros(f, 1, 5);
    } else if (banco == QLatin1String("341")) {
        if (aguardando)
            out.numero = IncrementaComZeros(f, 0, 8) + digito341(conta, f).left(1);
    } else if (aguardando) {
        out.numero = IncrementaComZeros(f, 0, 8);
    }
    return out;
}

NumeroDigitado conferenciaDoNumeroDigitado(const ContaDoNossoNumero &conta, const QString &numero, const QString &digito)
{
    const QString banco = conta.banco.trimmed();
    if (banco == QLatin1String("041")) {
        const QString n = IncrementaComZeros(numero, 0, 8);
        return {n, shell::DigitoDuploNossoNumero(n)};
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
        return {n, shell::DigitoModulo11De8(n.trimmed())};
    }
    return {numero, digito};
}

bool proximoNossoNumero(const ContaDoNossoNumero &conta, const QString &fatura, NumeroDigitado &proximo)
{
    const QString banco = conta.banco.trimmed();
    if (banco != QLatin1String("041") && banco != QLatin1String("389") && banco != QLatin1String("422"))
        return false;
    proximo.numero = shell::IncrementaComZeros(fatura.trimmed(), 1, 8);
    if (banco == QLatin1String("041"))
        proximo.digito = shell::DigitoDuploNossoNumero(proximo.numero);
    else if (banco == QLatin1String("389"))
        proximo.digito = digito389(conta, proximo.numero);
    else
        proximo.digito = shell::DigitoModulo11De8(proximo.numero.trimmed());
    return true;
}

} // namespace cv::collection
