#include "shell/Cifras.h"

#include "shell/Formatacao.h"
#include "platform/text/Windows1252.h"

#include <QMutex>
#include <QRandomGenerator>

namespace cv::shell {

namespace {

const char kChavePadrao[] = "@KV@Dorbela@QWNPLZTE@";

QMutex &trava()
{
    static QMutex m;
    return m;
}

QString &chave()
{
    static QString c = QString::fromLatin1(kChavePadrao);
    return c;
}

int hexa(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

int par(const QString &t, qsizetype i)
{
    const int a = hexa(t[i]), b = hexa(t[i + 1]);
    if (a < 0 || b < 0)
        throw ErroDeConversao(("'$" + t.mid(i, 2) + "' não é um valor inteiro válido").toStdString());
    return a * 16 + b;
}

void poeHexa(QString &out, int v)
{
    static const char16_t dig[] = u"0123456789ABCDEF";
    out += QChar(dig[(v >> 4) & 15]);
    out += QChar(dig[v & 15]);
}

}  // namespace

QString ChaveDoSistema()
{
    QMutexLocker l(&trava());
    return chave();
}

void DefineChaveDoSistema(const QString &c)
{
    QMutexLocker l(&trava());
    chave() = c.isEmpty() ? QString::fromLatin1(kChavePadrao) : c;
}

QString Embaralha(const QString &Modo, const QString &Texto, const QString &Chave)
{
    const QByteArray k = cv::text::toWindows1252(Chave);
    if (Modo == u"E") {
        const QByteArray b = cv::text::toWindows1252(Texto);
        int c = int(QRandomGenerator::global()->bounded(256));
        QString out;
        out.reserve(2 + 2 * b.size());
        poeHexa(out, c);
        for (qsizetype i = 0; i < b.size(); ++i) {
            const int kc = k.isEmpty() ? 0 : static_cast<unsigned char>(k[i % k.size()]);
            c = ((c + static_cast<unsigned char>(b[i])) % 255) ^ kc;
            poeHexa(out, c);
        }
        return out;
    }
    if (Modo == u"D") {
        if (Texto.size() < 4)
            throw ErroDeConversao(("'" + Texto + "' não é um valor inteiro válido").toStdString());
        int c = par(Texto, 0);
        QByteArray plano;
        int n = 0;
        for (qsizetype i = 2; i + 1 < Texto.size(); i += 2, ++n) {
            const int d = par(Texto, i);
            const int kc = k.isEmpty() ? 0 : static_cast<unsigned char>(k[n % k.size()]);
            const int e = d ^ kc;
            plano.append(char(c < e ? e - c : e - c + 255));
            c = d;
        }
        return cv::text::fromWindows1252(plano);
    }
    return {};
}

QString Embaralha16(const QString &Texto, std::uint16_t Chave, int Multiplicador, int Somador)
{
    const QByteArray b = cv::text::toWindows1252(Texto);
    QByteArray out(b.size(), Qt::Uninitialized);
    std::uint16_t chave16 = Chave;
    for (qsizetype i = 0; i < b.size(); ++i) {
        const auto byte = static_cast<unsigned char>(b[i]);
        out[i] = char(byte ^ (chave16 >> 8));
        chave16 = std::uint16_t((unsigned(chave16) + byte) * unsigned(Multiplicador) + unsigned(Somador));
    }
    return cv::text::fromWindows1252(out);
}

QString CredencialEmbaralhada(const QString &login, const QString &senha)
{
    return Embaralha(QStringLiteral("E"), EspacosADireita(login, 15) + EspacosADireita(senha, 15),
                     ChaveDoSistema());
}

bool DesembaralhaCredencial(const QString &credencial, QString &login, QString &senha)
{
    QString plano;
    try {
        plano = Embaralha(QStringLiteral("D"), credencial, ChaveDoSistema());
    } catch (const ErroDeConversao &) {
        return false;
    }
    if (plano.size() < 30)
        return false;
    login = plano.left(15);
    senha = plano.mid(15);
    return true;
}

}  // namespace cv::shell
