/*
 * Builds the lines of the return file and writes it, and converts load numbers to and from the
 * quoted list. The writer formats every order before it touches the disk, and reports the loads as
 * exported only after the file is written, so a failure at either step marks nothing.
 */
#include "loads/assembly/ArquivoRetorno.h"

#include "platform/text/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace cv::loads {

QString listaDeCargas(const QStringList &numeros)
{
    QStringList q;
    for (const QString &n : numeros)
        q << u'\'' + n.trimmed() + u'\'';
    return q.join(u',');
}

// Spaces around an item are accepted, but not inside the quotes. Repeats are dropped and
// first-seen order kept: "'12', '7','12'" gives 12 and 7.
std::optional<QStringList> cargasDaLista(const QString &lista)
{
    QStringList numeros;
    for (const QString &parte : lista.split(u',')) {
        const QString p = parte.trimmed();
        // Three characters is the least an item can have, two quotes and a digit, so '' is
        // refused.
        if (p.size() < 3 || !p.startsWith(u'\'') || !p.endsWith(u'\''))
            return std::nullopt;
        const QString n = p.mid(1, p.size() - 2);
        for (const QChar ch : n)
            if (ch < u'0' || ch > u'9')
                return std::nullopt;
        if (!numeros.contains(n))
            numeros << n;
    }
    return numeros;
}

// "345" becomes "0000000345"; "123456789012" becomes "3456789012".
QString pedidoNoRetorno(const QString &numero)
{
    const QString n = numero.trimmed();
    return n.size() > 10 ? n.right(10) : n.rightJustified(10, u'0');
}

QString linhaRetornoParticular(const QString &placa, const QString &tipoDeCarga, const QString &cnpj, const QString &numero)
{
    QString p = placa;
    static const QString fora = QStringLiteral(" -/.[]{}");
    p.removeIf([](QChar ch) { return fora.contains(ch); });
    return p.left(10) + u',' + tipoDeCarga.toUpper().left(20) + u',' + cnpj.trimmed() + u',' + pedidoNoRetorno(numero);
}

// Load "000012" with order "345" gives "0012" and "0000000345", 14 characters in all.
std::optional<QString> linhaRetornoPadrao(const QString &numeroDaCarga, const QString &numero)
{
    bool ok = false;
    const qlonglong carga = numeroDaCarga.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return QStringLiteral("%1").arg(carga, 4, 10, QLatin1Char('0')).left(4) + pedidoNoRetorno(numero);
}

QString caminhoDoArquivoRetorno(const QString &pasta, const QString &nome)
{
    // "retorno" becomes "retorno.TXT", while "retorno.dat" keeps its extension.
    QString n = nome.trimmed();
    if (QFileInfo(n).suffix().isEmpty())
        n += QStringLiteral(".TXT");
    return QDir(pasta).filePath(n);
}

QStringList linhasDoArquivoRetorno(const QList<PedidoNoArquivo> &pedidos, const LayoutDoRetorno &layout, QString *erro)
{
    QStringList linhas;
    for (const PedidoNoArquivo &p : pedidos) {
        if (layout.particular) {
            linhas << linhaRetornoParticular(p.placa, layout.tipoDeCarga, layout.cnpj, p.numero);
            continue;
        }
        const auto linha = linhaRetornoPadrao(p.numeroDaCarga, p.numero);
        if (!linha) {
            if (erro)
                *erro = QStringLiteral("Número de carga inválido: %1").arg(p.numeroDaCarga.trimmed());
            // One bad load number discards the lines already built, so no partial file can come of
            // them.
            return {};
        }
        linhas << *linha;
    }
    return linhas;
}

QString gravaArquivoRetorno(const QString &caminho, const QList<PedidoNoArquivo> &pedidos, const LayoutDoRetorno &layout,
                            const std::function<void(const QStringList &cargas)> &marcaExportadas)
{
    QString erro;
    const QStringList linhas = linhasDoArquivoRetorno(pedidos, layout, &erro);
    // The error text decides, not the list: without orders the list is empty as well, yet that is
    // no failure.
    if (!erro.isEmpty())
        return erro;
    erro = text::writeTextFile(caminho, linhas);
    if (!erro.isEmpty())
        return erro;
    QStringList cargas;
    // Trimmed before comparing, so "12" and "12 " count as one load.
    for (const PedidoNoArquivo &p : pedidos)
        if (!cargas.contains(p.numeroDaCarga.trimmed()))
            cargas << p.numeroDaCarga.trimmed();
    if (marcaExportadas)
        marcaExportadas(cargas);
    return {};
}

}  // namespace cv::loads
