/*
 * Prices a quotation item and formats the letter's item table, with no window involved.
 * calculaFreteDoItem first locates a route, cuts the returned fixed-width key into table,
 * validity, route and discount key, and passes those with the item's figures to CalculaFrete. The
 * cubage functions convert between weight and cubic metres for one ratio, and tabelaDaCarta turns
 * finished items into fixed-width text lines. No state is kept between calls.
 */
#include "freight/telas/CotacaoRegras.h"

#include "platform/text/NumberFormat.h"
#include "shell/Formatacao.h"

#include <cmath>

namespace cv::freight {

// Pickup in SP and delivery in RJ with classification "102" gives "6102"; both in SP gives "5102".
// A longer classification is cut at 4 characters, and a blank one leaves just the first digit.
QString codigoDeOperacao(const QString &ufColeta, const QString &ufEntrega, const QString &classificacaoFiscal)
{
    const QString prefixo = ufColeta.trimmed() != ufEntrega.trimmed() ? QStringLiteral("6") : QStringLiteral("5");
    return (prefixo + classificacaoFiscal.trimmed()).left(4);
}

bool calculaFreteDoItem(const PedidoDeCalculo &pedido, const ContextoDaRota &rota, const ContextoDoFrete &contexto,
                        TFrete &frete)
{
    const ItemDaCotacao &item = pedido.item;
    EntradaDaRota r;
    r.Tabela = pedido.Tabela;
    r.FilialOrigem = pedido.FilialOrigem;
    r.FilialDestino = pedido.FilialDestino;
    r.UfDe = item.UfColeta;
    r.CidadeDe = item.CidadeColeta;
    r.UfAte = item.UfEntrega;
    r.CidadeAte = item.CidadeEntrega;
    r.Cep = QStringLiteral("99999999");
    r.RegiaoDaFilialDestino = pedido.RegiaoDaFilialDestino;
    r.CnpjRemetente = pedido.CnpjDoCliente;
    r.CifFob = item.CifFob;
    r.RegiaoDoCliente = pedido.RegiaoDoCliente;
    r.MostrarTodasAsRotas = true;
    r.TextoOrigem = item.UfColeta + u' ' + item.CidadeColeta;
    r.TextoDestino = item.UfEntrega + u' ' + item.CidadeEntrega;
    r.TabelaEscolhida = pedido.TabelaEscolhida ? QStringLiteral("SIM") : QStringLiteral("NAO");
    QString chave = LocalizaRota(r, rota);
    // With no route in the requested table, the search is repeated once in the table for
    // unregistered clients, from the branch that serves the pickup city. The other route fields
    // keep their values from the first attempt. A blank table name skips this step.
    if (chave.isEmpty() && !pedido.TabelaNaoCadastrado.trimmed().isEmpty()) {
        r.Tabela = pedido.TabelaNaoCadastrado;
        r.FilialOrigem = pedido.FilialDaColeta;
        r.TextoOrigem.clear();
        r.TextoDestino.clear();
        chave = LocalizaRota(r, rota);
    }
    if (chave.isEmpty())
        return false;

    const QString operacao = codigoDeOperacao(item.UfColeta, item.UfEntrega, pedido.ClassificacaoFiscal);
    EntradaDoFrete e;
    // The route key is positional: characters 0-19 are the table, 20-22 the validity, 23-27 the
    // route and 28-55 the discount key. The padding gives the positions, so the key must not be
    // trimmed before it is cut.
    e.Tabela = chave.mid(0, 20).trimmed();
    e.Vigencia = chave.mid(20, 3).trimmed();
    e.Rota = chave.mid(23, 5).trimmed();
    e.UfDe = item.UfColeta;
    e.CidadeDe = item.CidadeColeta;
    e.UfAte = item.UfEntrega;
    e.CidadeAte = item.CidadeEntrega;
    e.Cfop = operacao.right(3);
    e.NotaFiscalServico = pedido.NotaFiscalServico;
    e.CifFob = item.CifFob;
    // Unlike the three parts above, this one keeps its padding.
    e.ChaveDoDesconto = chave.mid(28, 28);
    e.UfRemetente = item.UfColeta;
    e.UfDestinatario = item.UfEntrega;
    // The item's own figures: pricing one item on the whole quotation's weight and value
    // quoted every item as if it carried all of them.
    e.TotalVolumes = item.Volumes;
    e.TotalPeso = item.Peso;
    e.TotalDaNota = item.ValorDaNota;
    e.MetragemCubica = item.MetragemCubica;
    e.QuantidadeDeNotas = 1;
    e.QuantidadeDeUnidades = 0;
    // The result goes to a local first, so a failed calculation leaves the caller's `frete` as it
    // was.
    TFrete calculado;
    if (!CalculaFrete(e, contexto, calculado))
        return false;
    frete = calculado;
    return true;
}

// A ratio of 300 and 0.125 m³ give 37.5; zero cubage gives zero whatever the ratio.
double pesoCubadoDe(double razao, double metragemCubica)
{
    return metragemCubica == 0 ? 0 : cv::text::roundHalfEven(razao * metragemCubica, 3);
}

// The inverse of pesoCubadoDe: 37.5 at a ratio of 300 gives 0.125. The test on `razao` also
// prevents a division by zero.
double metragemDoPesoCubado(double razao, double pesoCubado)
{
    return razao > 0 ? cv::text::roundHalfEven(pesoCubado / razao, 3) : 0;
}

double metragemDaMedida(double largura, double altura, double comprimento, int quantidade)
{
    return cv::text::roundHalfEven(largura * altura * comprimento * quantidade, 3);
}

namespace {
// Cuts before padding, so a long city name cannot push the columns after it to the right.
QString campo(const QString &texto, int largura) { return shell::EspacosADireita(texto.left(largura), largura); }
QString direita(const QString &texto, int largura) { return shell::EspacosAEsquerda(texto, largura); }
QString valor(double v, int largura) { return shell::ValorComEspacos(largura, 2, v); }
} // namespace

QStringList tabelaDaCarta(const QList<LinhaDaCarta> &itens)
{
    const QString regua(88, u'-');
    QStringList linhas{QStringLiteral("N.FISCAL     ORIGEM               DESTINO             VOL  PESO  C/F   VLR N.F     FRETE"),
                       regua};
    int quantas = 0, volumes = 0;
    qint64 pesos = 0;
    double notas = 0, fretes = 0;
    for (const LinhaDaCarta &i : itens) {
        // The totals are gathered in this same loop, so they cover the lines printed and stop with
        // them at kLinhasDaCarta.
        if (quantas == kLinhasDaCarta)
            break;
        ++quantas;
        // Halves round away from zero: two items of 10.5 print as 11 and 11 and total 22, so the
        // column adds up as shown.
        const qint64 peso = std::llround(i.Peso);
        QString l = campo(i.NotaFiscal.trimmed(), 9) + QString(4, u' ') + campo(i.CidadeColeta.trimmed(), 16) + u'-'
                    + campo(i.UfColeta, 2) + QString(9, u' ') + campo(i.CidadeEntrega.trimmed(), 16) + u'-'
                    + campo(i.UfEntrega, 2) + direita(QString::number(i.Volumes), 4) + direita(QString::number(peso), 6)
                    + QStringLiteral("  ") + campo(i.CifFob.trimmed(), 3) + valor(i.ValorDaNota, 9) + valor(i.FreteTotal, 7);
        linhas.append(l.left(200));
        volumes += i.Volumes;
        pesos += peso;   // each weight taken as a whole number, as on its line
        notas += i.ValorDaNota;
        fretes += i.FreteTotal;
    }
    linhas.append(regua);
    linhas.append(QStringLiteral("TOTAIS - NF(s) ") + direita(QString::number(quantas), 5) + direita(QString::number(volumes), 37)
                  + direita(QString::number(pesos), 6) + valor(notas, 16) + valor(fretes, 9));
    return linhas;
}

} // namespace cv::freight
