/*
 * Lists the rule names used as keys of CnpjDaRegra and matches a CNPJ against the values of one
 * rule.
 */
#include "edi/RegrasDaInstalacao.h"

#include "shell/Formatacao.h"

namespace cv::edi {

QStringList nomesDasRegras()
{
    QStringList r;
    for (char letra = 'A'; letra <= 'Z'; ++letra)
        r << QStringLiteral("EMBARCADOR PARTICULAR ") + QLatin1Char(letra);
    r << QStringLiteral("RAIZ DA GERACAO DE CONHECIMENTOS") << QStringLiteral("RAIZ DA TROCA DE PEDIDOS")
      << QStringLiteral("ESTABELECIMENTOS DUCOCO") << QStringLiteral("RETORNO EMBARCADOR PARTICULAR")
      << QStringLiteral("EXCECOES DA SETORIZACAO")
      << QStringLiteral("KELPA FILIAL DA SESSAO") << QStringLiteral("KELPA SEM CALCULO DE FRETE");
    return r;
}

bool cnpjNaRegra(const QStringList &valores, const QString &cnpj)
{
    const QString digitos = shell::SoNumeros(cnpj);
    if (digitos.isEmpty())
        return false;
    for (const QString &v : valores) {
        const QString raiz = shell::SoNumeros(v);
        // An empty root is skipped because startsWith("") is true and would match every CNPJ. With
        // the root "12.345.678", "12.345.678/0001-90" matches, since "12345678000190" begins with
        // "12345678".
        if (!raiz.isEmpty() && digitos.startsWith(raiz))
            return true;
    }
    return false;
}

}  // namespace cv::edi
