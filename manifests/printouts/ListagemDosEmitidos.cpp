/*
 * Lays out the two period listings of issued manifests on a fixed character grid, through the
 * drawing calls of MolduraDoManifesto. One table of column edges and headings is chosen per
 * listing kind and handed to both the header and the figure writers, so the two stay aligned. The
 * main function writes the first header, then walks the rows in the order given, breaking pages
 * and building a grand total that goes through the same figure writer as the rows. The rows arrive
 * already summed: soma fills one of them and is not called while printing.
 */
#include "manifests/printouts/ListagemDosEmitidos.h"

namespace cv::manifests::printouts {

namespace {

struct BordasDosEmitidos {
    int ultimaLinha;                 // the last row line of a page
    int pesos[3], fretes[3], valor;  // right edges
    const char *titulo, *colunas;
};

const BordasDosEmitidos &bordasDosEmitidos(ListagemDosEmitidos tipo)
{
    static const BordasDosEmitidos daFilial{
        64, {61, 70, 79}, {93, 107, 122}, 137, "RELACAO DE MANIFESTOS EMITIDOS",
        "ORI  VIAGEM    EMISSAO     VEICULO   MANIFESTO DES  PESO(CIF) PES(FOB)  P.TOTAL    FRETE(CIF)    FRETE(FOB)        "
        "F.TOTAL       VLR MERC"};
    static const BordasDosEmitidos paraAFilial{
        60, {66, 77, 85}, {97, 109, 122}, 137, "RELACAO DE MANIFESTOS EMITIDOS",
        "ORI  VIAGEM    EMISSAO     VEICULO   MANIFESTO DES SERIE PESO(CIF)  PESO(FOB) P.TOTAL  FRETE(CIF)  FRETE(FOB)      "
        "F.TOTAL       VLR MERC"};
    return tipo == ListagemDosEmitidos::DaFilial ? daFilial : paraAFilial;
}

QString diaDosEmitidos(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

void cabecalhoDosEmitidos(MolduraDoManifesto &m, const BordasDosEmitidos &b, const CabecalhoDosEmitidos &c)
{
    m.texto(1, 1, c.dataHora);
    m.centrado(1, 73, QLatin1String(b.titulo));
    m.direitaEm(1, 137, QStringLiteral("Pagina: %1").arg(m.pagina()));
    m.texto(3, 1, QStringLiteral("FILIAL ORIGEM (") + c.filialDaSessao + QStringLiteral(") FILIAL DESTINO (") + c.destino +
                      u')');
    m.centrado(3, 73, QStringLiteral("PERIODO DE: ") + diaDosEmitidos(c.inicio) + QStringLiteral(" A ") + diaDosEmitidos(c.fim));
    m.regua(4, 1, 137);
    m.texto(5, 1, QLatin1String(b.colunas));
    m.regua(6, 1, 137);
}

// Serves the rows and the closing totals alike; the freight mask is a parameter because the first
// listing's grand totals need one more digit than its rows.
void figurasDosEmitidos(MolduraDoManifesto &m, int linha, const BordasDosEmitidos &b, const ManifestoDaListagem &r,
                        const QString &mascaraDoFrete)
{
    const QString peso = QStringLiteral("#######");
    m.direitaEm(linha, b.pesos[0], mascarado(peso, r.pesoCif));
    m.direitaEm(linha, b.pesos[1], mascarado(peso, r.pesoFob));
    m.direitaEm(linha, b.pesos[2], mascarado(peso, r.pesoTotal));
    m.direitaEm(linha, b.fretes[0], mascarado(mascaraDoFrete, r.freteCif));
    m.direitaEm(linha, b.fretes[1], mascarado(mascaraDoFrete, r.freteFob));
    m.direitaEm(linha, b.fretes[2], mascarado(mascaraDoFrete, r.freteTotal));
    m.direitaEm(linha, b.valor, mascarado(QStringLiteral("##,###,##0.00"), r.valorDaMercadoria));
}

} // namespace

void ManifestoDaListagem::soma(const QString &cifFob, double peso, double frete, double valorDaNota)
{
    // Trimming and upper-casing let " cif" count as CIF. With bills of CIF 100, FOB 50 and an
    // empty kind of 20, freteCif is 100, freteFob 50 and freteTotal 170, so the total may exceed
    // the two columns together.
    const QString tipo = cifFob.trimmed().toUpper();
    if (tipo == QLatin1String("CIF")) {
        pesoCif += peso;
        freteCif += frete;
    } else if (tipo == QLatin1String("FOB")) {
        pesoFob += peso;
        freteFob += frete;
    }
    pesoTotal += peso;
    freteTotal += frete;
    valorDaMercadoria += valorDaNota;
}

ConfiguracaoDaVia configuracaoDosEmitidos(ListagemDosEmitidos tipo)
{
    ConfiguracaoDaVia c;
    c.linhas = 66;
    c.colunas = 137;
    c.grafico = tipo == ListagemDosEmitidos::DaFilial;
    c.dialogo = true;
    c.titulo = tipo == ListagemDosEmitidos::DaFilial ? QStringLiteral("Manifestos Emitidos") : QStringLiteral("Manifesto Emitidos");
    return c;
}

void imprimeListagemDosEmitidos(MolduraDoManifesto &m, ListagemDosEmitidos tipo, const CabecalhoDosEmitidos &cabecalho,
                                const QList<ManifestoDaListagem> &linhas, const std::function<void()> &avanca)
{
    const BordasDosEmitidos &b = bordasDosEmitidos(tipo);
    const bool daFilial = tipo == ListagemDosEmitidos::DaFilial;
    cabecalhoDosEmitidos(m, b, cabecalho);
    int linha = 7;
    QString viagemAnterior;
    bool primeira = true;
    ManifestoDaListagem total;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const ManifestoDaListagem &r = linhas[i];
        // a trip's columns once per run of its rows, a new page repeating them only for a new trip
        if (primeira || r.viagem != viagemAnterior) {
            m.texto(linha, 1, r.filial);
            m.texto(linha, 6, r.viagem);
            m.texto(linha, 16, diaDosEmitidos(r.emissao));
            m.texto(linha, 28, r.placa);
        }
        primeira = false;
        viagemAnterior = r.viagem;
        m.texto(linha, 38, r.manifesto);
        m.texto(linha, 48, r.destino);
        if (!daFilial)
            m.texto(linha, 52, r.serie.left(5));
        figurasDosEmitidos(m, linha, b, r, QStringLiteral("###,##0.00"));
        total.pesoCif += r.pesoCif;
        total.pesoFob += r.pesoFob;
        total.pesoTotal += r.pesoTotal;
        total.freteCif += r.freteCif;
        total.freteFob += r.freteFob;
        total.freteTotal += r.freteTotal;
        total.valorDaMercadoria += r.valorDaMercadoria;
        if (avanca)
            avanca();
        ++linha;
        // The break waits until another row is known to follow, so a page filled exactly by the
        // last row opens no new one here; the closing block makes its own check.
        if (linha > b.ultimaLinha && i + 1 < linhas.size()) {
            m.novaPagina();
            cabecalhoDosEmitidos(m, b, cabecalho);
            linha = 7;
        }
    }
    // The closing block stays whole: the first listing's four lines would pass the page's last
    // line after a row on line 63 or 64, the second's two after a row on line 60; either starts
    // a new page with its header and the block on line 7.
    const int bloco = daFilial ? 4 : 2;
    if (linha + bloco - 1 > (daFilial ? 66 : 61)) {
        m.novaPagina();
        cabecalhoDosEmitidos(m, b, cabecalho);
        linha = 7;
    }
    // An empty list arrives here with linha still 7, so the page shows its header and the closing
    // block alone.
    m.regua(linha, 1, 137);
    m.texto(linha + 1, 1, QStringLiteral("TOTAL GERAL NO PERIODO DE: ") + diaDosEmitidos(cabecalho.inicio) + QStringLiteral(" A ") +
                              diaDosEmitidos(cabecalho.fim));
    figurasDosEmitidos(m, linha + 1, b, total, daFilial ? QStringLiteral("#,###,##0.00") : QStringLiteral("###,##0.00"));
    if (daFilial) {
        m.regua(linha + 2, 1, 137);
        m.texto(linha + 3, 1, QStringLiteral("TOTAL GERAL DE MANIFESTOS NESTE RELATORIO: "));
        m.texto(linha + 3, 50, mascarado(QStringLiteral("######"), double(linhas.size())));
    }
}

} // namespace cv::manifests::printouts
