/*
 * Derives levels, parents and edit masks from dotted account codes, where each dot starts a deeper
 * level. The functions keep no state, and those that take a mask read it through the same helper.
 */
#include "finance/accounts/MascaraDaConta.h"

namespace cv::finance::contas {

namespace {
// The cut comes before the trim, so leading blanks count towards the 30 characters.
QString lida(const QString &mascara) { return mascara.left(30).trimmed(); }
} // namespace

int niveisDaMascara(const QString &mascara) { return int(lida(mascara).count(u'.')) + 1; }

QString modeloDeZeros(const QString &mascara)
{
    QString m = lida(mascara);
    for (QChar &c : m)
        if (c != u'.')
            c = u'0';
    return m;
}

// Copies the zero model up to the dot that closes the level: "9.99.999" at level 2 gives "0.00".
// Level 1 or lower gives "0", and a level beyond the last gives the whole model.
QString mascaraDoNivel(const QString &mascara, int nivel)
{
    const QString modelo = modeloDeZeros(mascara);
    QString saida;
    int limites = 0;
    for (const QChar c : modelo) {
        if (c != u'.') {
            saida += u'0';
            continue;
        }
        ++limites;
        if (limites >= nivel)
            break;
        saida += u'.';
    }
    return saida;
}

QString mascaraDeEdicao(const QString &mascara, int nivel)
{
    const QString padrao = mascaraDoNivel(mascara, nivel);
    return padrao.isEmpty() ? QString() : padrao + QStringLiteral(";1;_");
}

// "1.02.003" gives "1.02"; a top-level code such as "1" has no parent and gives an empty text.
QString contaPai(const QString &conta)
{
    const QString c = conta.trimmed();
    const qsizetype ponto = c.lastIndexOf(u'.');
    return ponto < 0 ? QString() : c.left(ponto);
}

int nivelDaConta(const QString &conta) { return int(conta.trimmed().count(u'.')) + 1; }

QString contaReduzidaDoNivel(const QString &mascara, int nivel)
{
    return nivel == niveisDaMascara(mascara) ? QStringLiteral("000000") : QString();
}

} // namespace cv::finance::contas
