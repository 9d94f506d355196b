/*
 * Turns the screens' inputs into text through functions that hold no state. Branch rows go through
 * entradasDasFiliais(), which formats each row it keeps with entradaDaFilial(); filialDaEntrada()
 * later cuts the code back out of the chosen entry. File names are put together by nomeComData()
 * and set into a path by trocaONome(), while caminhoDoArquivo() resolves what the edit holds.
 */
#include "exports/frame/NomesDosArquivos.h"

#include "platform/os/InstallFolder.h"

namespace cv::exports::frame {

QString entradaDaFilial(FormaDaFilial forma, const QString &filial, const QString &sigla, const QString &codigo)
{
    const QString f = filial.trimmed();
    switch (forma) {
    case FormaDaFilial::Traco: return f + u'-' + sigla.trimmed();
    case FormaDaFilial::TracoComSiglaComoLida: return f + u'-' + sigla;
    case FormaDaFilial::TracoComEspacos: return f + QStringLiteral(" - ") + sigla.trimmed();
    // "01", "MATRIZSP" and "0042" give "01-MATRIZ-0042": with two-character branches the company
    // code starts in the same column in every entry.
    case FormaDaFilial::SiglaEmSeis: return f + u'-' + sigla.left(6).leftJustified(6, u' ') + u'-' + codigo.trimmed();
    case FormaDaFilial::SiglaEmSeisSemCodigo: return f + u'-' + sigla.left(6).leftJustified(6, u' ');
    case FormaDaFilial::Sigla: return sigla.trimmed();
    }
    return f;
}

QStringList entradasDasFiliais(const ListaDeFiliais &lista, const QList<QStringList> &filiais)
{
    QStringList out;
    for (const QStringList &r : filiais) {
        const QString f = r.value(0).trimmed();
        if (lista.semFr && f == QLatin1String("FR"))
            continue;
        // value() gives an empty string for a column the row lacks, so rows without the company
        // code are accepted.
        out << entradaDaFilial(lista.forma, f, r.value(1), r.value(2));
    }
    if (!lista.todas.isEmpty()) {
        if (lista.todasPorUltimo)
            out << lista.todas;
        else
            out.prepend(lista.todas);
    }
    return out;
}

// Relies on two-character codes at the front; an entry of the Sigla form gives letters of the
// sigla, "MTZ" becoming "MT".
QString filialDaEntrada(const QString &entrada) { return entrada.left(2); }

std::pair<QDate, QDate> periodoPadrao(TipoDeTela tipo, const QDate &hoje)
{
    return {tipo == TipoDeTela::Painel ? hoje.addDays(-30) : hoje, hoje};
}

QString pedacoDoNome(const QString &dado) { return os::fileNameComponent(dado); }

QString nomeComData(const QString &prefixo, const QDate &inicio, const QString &padraoDaData, const QString &extensao)
{
    return prefixo + inicio.toString(padraoDaData) + extensao;
}

QString trocaONome(const QString &caminhoAtual, const QString &nome)
{
    // Without a separator barra is -1, the folder part is empty and the result is nome alone. In
    // "SAIDA\A.TXT" it is 5, so the first six characters stay.
    const qsizetype barra = std::max(caminhoAtual.lastIndexOf(u'\\'), caminhoAtual.lastIndexOf(u'/'));
    return caminhoAtual.left(barra + 1) + nome;
}

QString comExtensaoTxt(const QString &escolhido) { return escolhido + QStringLiteral(".TXT"); }

QString comExtensaoTxtSeFaltar(const QString &escolhido)
{
    return escolhido.endsWith(QStringLiteral(".TXT"), Qt::CaseInsensitive) ? escolhido : comExtensaoTxt(escolhido);
}

std::optional<QString> caminhoDoArquivo(const QString &comoNaTela)
{
    return os::installationPath(comoNaTela.trimmed());
}

} // namespace cv::exports::frame
