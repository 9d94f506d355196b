// The invoice-line manifests "0004" and "0007": one procedure, the bill-number rule apart.
#include "manifests/Instalacao.h"
#include "manifests/printouts/CabecalhoRotulado.h"
#include "manifests/printouts/FonteDaVia.h"
#include "manifests/printouts/ImpressaoViagem.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "manifests/printouts/LeituraDasVias.h"
#include "manifests/printouts/MolduraDoManifesto.h"
#include "manifests/printouts/ViasDePreImpresso.h"
#include "platform/text/NumberFormat.h"
#include "shell/Config.h"

#include <QList>
#include <QPair>

namespace cv::manifests::printouts {

// Call once at the first invoice of each bill. The invoice index and the amount already
// apportioned keep the initial values of the struct, so a fresh result also discards the previous
// bill's progress.
RateioDoConhecimento iniciaRateio(int notas, double frete)
{
    RateioDoConhecimento r;
    r.notas = notas;
    r.frete = frete;
    return r;
}

// Call exactly once per invoice, in print order: each call advances the index and adds to the
// amount already given out, and both decide what the last invoice receives.
double rateiaNota(RateioDoConhecimento &r, double peso, double pesoDoConhecimento)
{
    ++r.indice;
    // a bill without weight gives each invoice the whole freight; the last one then corrects
    const double razao = (r.notas == 1 || pesoDoConhecimento == 0) ? 1.0 : peso / pesoDoConhecimento;
    // The last invoice takes what is left, so rounding can't make the shares differ from the
    // freight. With 100.00 over three equal weights the shares are 33.33, 33.33 and 34 hundredths
    // more than 33, that is 33.34. A single invoice takes the rounded freight directly.
    const double parte = (r.notas > 1 && r.indice == r.notas) ? r.frete - r.rateado : text::roundMoney(razao * r.frete);
    r.rateado += parte;
    return parte;
}

namespace {

using namespace leitura;

constexpr int LinhasDaViaDeNotas = 66;
constexpr int ColunasDaViaDeNotas = 132;

QString fmtNotas(const char *formato, double v) { return text::format(QString::fromLatin1(formato), {v}); }

// Starts a centred line of the closing blocks: (132 + L) div 2 - L.
int colunaCentradaDasNotas(const QString &t) { return (ColunasDaViaDeNotas + int(t.size())) / 2 - int(t.size()); }

// The heading of every page: the labelled manifest heading without the partnership lines, with
// the forecast arrival and the invoice-line column titles.
QList<print::layout::LayoutItem> cabecalhoDasNotas(const char *titulos)
{
    using namespace print::layout;
    // The heading is assembled from field references, not values. Names such as EmissaoDaViagem
    // and PrevisaoDeChegada are defined by ImpressaoDeNotas::cabecalho before each heading is
    // printed.
    CabecalhoRotulado c;
    c.primeiraLinha = fld("RazaoSocial");
    c.colunaDoTitulo = 55;
    c.emissao = fld("EmissaoDaViagem");
    c.placa = QStringLiteral("PLACA.................:");
    c.segundaPlaca = QStringLiteral("PLACA CAVALO..........:");
    c.validadeDaCnh = fld("ValidadeDaCnhComoTexto");
    c.proprias = {cell(7, 99, lit("PREVISAO DE CHEGADA ..: ") + fld("PrevisaoDeChegada"))};
    c.titulos = QLatin1String(titulos);
    return cabecalhoRotulado(c);
}
const QList<print::layout::LayoutItem> &cabecalhoComFrete()
{
    // Built at first use and shared by later prints, which works because the cells hold field
    // names and the values are looked up at print time.
    static const QList<print::layout::LayoutItem> t = cabecalhoDasNotas(
        "FILIAL    CTRC     NF            REMETENTE             DESTINATARIO           VOLS      PESO    VALOR NOTA  FTR.TOTAL  "
        "FRT.UNID  C/F");
    return t;
}
const QList<print::layout::LayoutItem> &cabecalhoSemFrete()
{
    static const QList<print::layout::LayoutItem> t = cabecalhoDasNotas(
        "FILIAL    CTRC     NF            REMETENTE                  DESTINATARIO               DESTINO           VOLS      PESO   "
        "VALOR NOTA");
    return t;
}

// Holds the state of one print: the current line, the totals and the distinct sender and recipient
// pairs. Nothing resets the sums, so each print needs a new object and a single call of imprime.
class ImpressaoDeNotas {
public:
    ImpressaoDeNotas(TForm_ImpressaoViagem &d, MolduraDoManifesto &m, bool comFrete, NumeroNaVia regra, QString previsao)
        : dados(d), via(m), frete(comFrete), regra(regra), previsao(std::move(previsao))
    {
    }

    // Writes one line per invoice and then the closing block that matches the freight flag. With
    // no invoices the heading and the zero totals still come out.
    void imprime()
    {
        data::ClientDataSet &notas = *dados.ClientDataSet_ViagemManifestoCtrcNotasNovo;
        cabecalho();
        bool primeiraDaPagina = true;
        QString chaveAnterior;
        RateioDoConhecimento rateio;
        // Makes the first row start a bill even if its key is empty and so equal to the initial
        // chaveAnterior.
        bool comecou = false;
        for (notas.first(); !notas.eof();) {
            // The rows of a bill must come one after another. If they were split, the
            // apportionment would start again and the unit freight would be counted twice.
            const QString chave = texto(notas, "FilialLancamento") + texto(notas, "Controle");
            const bool novo = !comecou || chave != chaveAnterior;
            comecou = true;
            // A bill continued on a new page keeps its invoice index, apportioned freight and
            // unit freight, so its shares add up to its freight and its unit freight counts
            // once; the page's first line still names it in column 1 and by number.
            if (novo || primeiraDaPagina)
                cabecaDoConhecimento(notas);
            double unitario = 0;
            if (novo) {
                chaveAnterior = chave;
                // Must run before the share of this row is computed, since it replaces the state
                // left by the previous bill.
                rateio = iniciaRateio(int(numero(notas, "NumeroDeNotas")), numero(notas, "FreteTotal"));
                unitario = text::roundMoney(numero(notas, "ValorDoFrete"));
            }
            const double volumes = numero(notas, "Volumes");
            const double peso = text::roundMoney(numero(notas, "Peso"));
            const double valor = text::roundMoney(numero(notas, "ValorDaNota"));
            // Computed even when freight isn't printed. The bill's weight is the divisor, so the
            // invoice weights are expected to add up to it.
            const double parte = rateiaNota(rateio, peso, numero(notas, "PesoCtrc"));
            via.texto(linha, 20, aparado(notas, "NotaFiscal"));
            if (frete) {
                via.texto(linha, 34, inicio(notas, "Remetente", 20));
                via.texto(linha, 56, inicio(notas, "Destinatario", 20));
                via.texto(linha, 78, fmtNotas("%5.0n", volumes));
                via.texto(linha, 85, fmtNotas("%8.2f", peso));
                via.texto(linha, 95, fmtNotas("%12.2f", valor));
                via.texto(linha, 110, fmtNotas("%8.2f", parte));
                // Stays zero on the second and later invoices of a bill, which leaves the column
                // blank there and adds nothing to the total.
                if (unitario > 0)
                    via.texto(linha, 120, fmtNotas("%8.2f", unitario));
                via.texto(linha, 132, texto(notas, "TipoFrete"));
            } else {
                via.texto(linha, 34, inicio(notas, "Remetente", 25));
                via.texto(linha, 61, inicio(notas, "Destinatario", 25));
                via.texto(linha, 88, inicio(notas, "CidadeDestino", 15));
                via.texto(linha, 105, fmtNotas("%5.0n", volumes));
                via.texto(linha, 112, fmtNotas("%8.2f", peso));
                via.texto(linha, 121, fmtNotas("%12.2f", valor));
            }
            ++quantidade;
            // Counts distinct sender and recipient pairs, shown as Despachos in the totals. Three
            // invoices from one sender to two recipients give 2.
            const QPair<QString, QString> par{aparado(notas, "CnpjRemetente"), aparado(notas, "CnpjDestinatario")};
            if (!pares.contains(par))
                pares.append(par);
            somaVolumes += volumes;
            somaPeso += peso;
            somaValor += valor;
            somaRateio += parte;
            somaUnitario += unitario;
            via.avancaEspera();
            // The cursor moves here rather than in the loop header, so the end can be tested
            // before a page break and no page is opened without a row to put on it.
            notas.next();
            ++linha;
            primeiraDaPagina = false;
            if (notas.eof())
                break;
            if (linha > LinhasDaViaDeNotas - 2) {
                novaPagina();
                primeiraDaPagina = true;
            }
        }
        if (frete)
            fechamentoComFrete();
        else
            fechamentoSemFrete();
    }

private:
    // Also moves linha back to 19, because cabecalho sets it. Callers go on from linha and must
    // not keep a line number from before the call.
    void novaPagina()
    {
        via.novaPagina();
        cabecalho();
    }

    // Writes the columns that name the bill, on its first row and again on the first row of a page
    // it continues on.
    void cabecaDoConhecimento(const data::ClientDataSet &notas)
    {
        const bool zemba = instalacao::notasComDestinoNaColuna1(shell::Config());
        if (frete && zemba)
            via.texto(linha, 1, (texto(notas, "UfDestino") + u'-' + texto(notas, "CidadeDestino")).left(18));
        else
            via.texto(linha, 1, texto(notas, "FilialLancamento") + u'-' + texto(notas, "Sigla"));
        const QString conhecimento = aparado(notas, "Conhecimento");
        // Under Via0004 the number needs printed freight and column 1 showing the branch. Under
        // the other rule it is left out when it has exactly 12 characters. What prints is the last
        // 8 characters, or the whole number if it is shorter.
        const bool comNumero = regra == NumeroNaVia::Via0004 ? (frete && !zemba) : conhecimento.size() != 12;
        if (comNumero)
            via.texto(linha, 11, conhecimento.right(8));
    }

    void cabecalho()
    {
        // Filled again for every page because the page number changes.
        FonteDaVia fonte(dados);
        fonte.define(QStringLiteral("RazaoSocial"), shell::Config().RazaoSocial);
        fonte.define(QStringLiteral("Pagina"), double(via.pagina()));
        fonte.define(QStringLiteral("PrevisaoDeChegada"), previsao);
        fonte.define(QStringLiteral("EmissaoDaViagem"), data(*dados.ClientDataSet_ViaNovo, "Emissao"));
        fonte.define(QStringLiteral("ValidadeDaCnhComoTexto"), aparado(*dados.ClientDataSet_ViaNovo, "ValidadeDaCnh"));
        imprimeTabela(via, fonte, frete ? cabecalhoComFrete() : cabecalhoSemFrete());
        linha = 19;
    }
    // The heading's line 19 when the block would pass `limite`.
    void quebraSePassar(int limite)
    {
        if (linha > limite)
            novaPagina();
    }

    // The three columns are passed in because volumes, weight and value stand elsewhere when
    // freight is printed; they must match the row columns in imprime.
    void totais(int colVolumes, int colPeso, int colValor)
    {
        via.texto(linha, 1, QString(ColunasDaViaDeNotas, u'-'));
        const int l = linha + 1;
        via.texto(l, 1, QStringLiteral("TOTAIS"));
        via.texto(l, 15, QStringLiteral("NF's: "));
        via.texto(l, 21, QString::number(quantidade));
        via.texto(l, 30, QStringLiteral("Despachos: "));
        via.texto(l, 41, QString::number(pares.size()));
        via.texto(l, colVolumes, fmtNotas("%5.0n", somaVolumes));
        via.texto(l, colPeso, fmtNotas("%8.2f", somaPeso));
        via.texto(l, colValor, fmtNotas("%12.2f", somaValor));
        if (frete) {
            via.texto(l, 110, fmtNotas("%8.2f", somaRateio));
            via.texto(l, 120, fmtNotas("%8.2f", somaUnitario));
        }
        // A rule, the totals and one blank line: starting at 63, the totals stand on 64 and linha
        // ends at 66.
        linha += 3;
    }

    void centrada(int l, const QString &t, int estilo = 0) { via.texto(l, colunaCentradaDasNotas(t), t, estilo); }

    void assinaturas()
    {
        const QString regua = QStringLiteral("---------------------------------           ---------------------------------");
        const QString conferente = QStringLiteral("                                                         CONFERENTE          ");
        centrada(linha, regua);
        centrada(linha + 1, conferente);
        const QString nome = texto(*dados.ClientDataSet_ViaNovo, "NomeDoMotorista");
        // The driver's first name is written over the leading blanks of the line just printed,
        // which is why it starts at that line's column. A name without a blank is used whole.
        const qsizetype branco = nome.indexOf(u' ');
        via.texto(linha + 1, colunaCentradaDasNotas(conferente), QStringLiteral("MOTORISTA: ") + (branco < 0 ? nome : nome.left(branco)));
    }

    // Leaves linha untouched when there are no observations; otherwise linha ends one below the
    // last one printed.
    void observacoes()
    {
        data::ClientDataSet &obs = *dados.ClientDataSet_ViagemObs;
        if (!obs.active())
            obs.open();
        if (obs.isEmpty())
            return;
        via.texto(linha, 1, QStringLiteral("OBSERVACAO: "));
        for (obs.first(); !obs.eof(); obs.next()) {
            ++linha;
            quebraSePassar(LinhasDaViaDeNotas - 3);
            via.texto(linha, 1, inicio(obs, "Observacao", 130));
        }
        ++linha;
    }

    void fechamentoSemFrete()
    {
        quebraSePassar(LinhasDaViaDeNotas - 3);
        totais(105, 112, 121);
        // Leaves room for the fixed block. Starting at 48, the boxes take 50 to 52, the signatures
        // 56 and 57, the notice 59 and 60 and the seals 63, and with no observations the closing
        // line falls on 65.
        quebraSePassar(LinhasDaViaDeNotas - 18);
        linha += 2;
        // Column 16. Each of the three lines is 100 characters long with its underscores, so they
        // end together at column 115.
        const int coluna = ColunasDaViaDeNotas / 2 - 50;
        via.texto(linha, coluna, QStringLiteral("[ ] FATURAS") + QString(89, u'_'));
        via.texto(linha + 1, coluna, QStringLiteral("[ ] CANHOTOS") + QString(88, u'_'));
        via.texto(linha + 2, coluna, QStringLiteral("[ ] OUTROS") + QString(90, u'_'));
        linha += 6;
        assinaturas();
        linha += 3;
        centrada(linha, QStringLiteral("O CONHECIMENTO DE TRANSPORTE RODOVIARIO DE CARGA SERA EMITIDO POSTERIORMENTE E"));
        // The second line starts at the column computed for the first, so the two are aligned on
        // the left instead of each being centred.
        via.texto(linha + 1, colunaCentradaDasNotas(QStringLiteral("O CONHECIMENTO DE TRANSPORTE RODOVIARIO DE CARGA SERA EMITIDO "
                                                                   "POSTERIORMENTE E")),
                  QStringLiteral("ENVIADO AO TOMADOR DO SERVICO.  PROCEDIMENTO AUTORIZADO PROCESSO DTR 13.028/90"));
        linha += 4;
        const QString lacre = texto(*dados.ClientDataSet_ViaNovo, "Lacre");
        if (!lacre.trimmed().isEmpty())
            via.texto(linha, 1, QStringLiteral("LACRES ") + lacre);
        linha += 2;
        observacoes();
        // Puts the closing line at 63, near the foot of the page, unless the text above already
        // went further.
        linha = std::max(linha, LinhasDaViaDeNotas - 3);
        centrada(linha,
                 QStringLiteral("D E V O L V E R   A   1a. V I A   D O   M A N I F E S T O   C A R I M B A D A   E   A S S I N A D A"),
                 print::Bold);
    }

    // After the totals linha can be as far as 66, so the limit is tested again before the
    // observations. The signatures take two lines from 63, or from 64 when an observation ended on
    // 63.
    void fechamentoComFrete()
    {
        quebraSePassar(LinhasDaViaDeNotas - 3);
        totais(78, 85, 95);
        quebraSePassar(LinhasDaViaDeNotas - 3);
        observacoes();
        linha = std::max(linha, LinhasDaViaDeNotas - 3);
        assinaturas();
    }

    TForm_ImpressaoViagem &dados;
    MolduraDoManifesto &via;
    const bool frete;
    const NumeroNaVia regra;
    const QString previsao;
    int linha = 19;
    int quantidade = 0;
    QList<QPair<QString, QString>> pares;
    double somaVolumes = 0, somaPeso = 0, somaValor = 0, somaRateio = 0, somaUnitario = 0;
};

} // namespace

// Serves both invoice-line manifests, which differ here by regra alone. The invoice dataset is
// opened for this print and closed afterwards, whatever the result.
bool ViaDeNotas(TForm_ImpressaoViagem &dados, bool visualizar, bool comValorDoFrete, NumeroNaVia regra)
{
    ConfiguracaoDaVia c;
    c.linhas = LinhasDaViaDeNotas;
    c.colunas = ColunasDaViaDeNotas;
    c.titulo = QString::fromUtf8("Viagem Número ") + leitura::texto(*dados.ClientDataSet_ViaNovo, "NumeroDaViagem");
    MolduraDoManifesto via(c, visualizar);
    data::ClientDataSet &notas = *dados.ClientDataSet_ViagemManifestoCtrcNotasNovo;
    const data::ClientDataSet &m = *dados.ClientDataSet_ViaManifestoNovo;
    // read before the set-up dialog, so the wait window knows how many rows it steps through
    notas.close();
    notas.setParam(QStringLiteral("filial"), leitura::texto(m, "Filial"));
    notas.setParam(QStringLiteral("viagem"), leitura::texto(m, "NumeroDaViagem"));
    notas.setParam(QStringLiteral("serie"), leitura::texto(m, "Serie"));
    notas.setParam(QStringLiteral("manifesto"), leitura::texto(m, "Manifesto"));
    notas.open();
    const ResultadoDaVia r = via.imprime(notas.recordCount(), [&](MolduraDoManifesto &v) {
        ImpressaoDeNotas(dados, v, comValorDoFrete, regra, previsaoDeChegadaDoManifesto(dados)).imprime();
    });
    notas.close();
    return foiImpressa(r);
}

// The manifest's forecast arrival, "dd/mm/yyyy", empty when it has none.
QString previsaoDeChegadaDoManifesto(TForm_ImpressaoViagem &dados)
{
    // Uses the shared ClientDataSet_Geral and closes it again, so no caller may rely on rows it
    // left there. A missing manifest and a null date both give the empty text.
    data::ClientDataSet &g = *dados.ClientDataSet_Geral;
    const data::ClientDataSet &m = *dados.ClientDataSet_ViaManifestoNovo;
    g.close();
    g.setCommandText(QStringLiteral("select DataPrevisaoChegada from viagemmanifesto where filial=:filial and numerodaviagem=:viagem "
                                    "and serie=:serie and manifesto=:manifesto "));
    g.setParam(QStringLiteral("filial"), leitura::texto(m, "Filial"));
    g.setParam(QStringLiteral("viagem"), leitura::texto(m, "NumeroDaViagem"));
    g.setParam(QStringLiteral("serie"), leitura::texto(m, "Serie"));
    g.setParam(QStringLiteral("manifesto"), leitura::texto(m, "Manifesto"));
    g.open();
    QString r;
    if (!g.isEmpty() && !g.field(0)->isNull())
        r = text::dateToStr(g.field(0)->asDate());
    g.close();
    return r;
}

} // namespace cv::manifests::printouts
