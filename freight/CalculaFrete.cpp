/*
 * Prices the freight of one shipment from tariff tables and fills a TFrete with its charges, tax,
 * tax base and total. CalculaFrete gathers the routes to compare, runs Calculo::passo on each,
 * then runs the winner again so that the result ends with its figures. Within a pass the order
 * matters: weight, tax rate, charges, subtotal, tax, minimum freight, and last the adjustments
 * that depend on configuration or tariff. The one-argument form works on the shared reader,
 * invoice entry and result, while the three-argument form takes them from its caller. Failures
 * show a message and come back as false.
 */
#include "freight/Frete.h"

#include "freight/Instalacao.h"
#include "freight/LeitorDoPrograma.h"
#include "freight/NotaEmLancamento.h"
#include "freight/TabelaDeFrete.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"

#include <cmath>
#include <stdexcept>

namespace cv::freight {

namespace {

// Both pointers start null and are only borrowed: the setters store them and nothing here deletes
// them, so the objects must outlive their use.
LeitorDeTabelaDeFrete *g_leitor = nullptr;
NotaEmLancamento *g_nota = nullptr;

const QString kRotaNaoLocalizada = QStringLiteral("Rota não localizada no sistema de cálculo de frete");
const QString kErroNoCalculo = QStringLiteral("Erro no cálculo do frete");

double centavos(double x) { return cv::text::roundMoney(x); }

// x − c × x / 100 when the payer has a discount row and its column is above 0.
double comDesconto(double x, const std::optional<DescontoDaRota> &d, double DescontoDaRota::*coluna)
{
    // With no row, or a column of 0 or less, the amount passes unchanged. A column of 10 turns 200
    // into 200 - 10 * 200 / 100 = 180, and the result is not rounded here.
    if (!d)
        return x;
    const double c = (*d).*coluna;
    return c > 0 ? x - c * x / 100 : x;
}

bool sim(const QString &s) { return s.trimmed() == QLatin1String("SIM"); }

// Why a pass stopped: the whole call ends (no tariff rows, no ICMS row) or only the pass failed.
enum class FimDoPasso { Ok, Falhou, EncerraChamada };

// Holds references to the input, reader and configuration, so an instance must not outlive them.
// The reader is dereferenced on construction, which is why CalculaFrete rejects a null one first;
// the invoice entry may be null and is checked where it is needed.
class Calculo {
public:
    Calculo(const EntradaDoFrete &e, const ContextoDoFrete &ctx)
        : e(e), leitor(*ctx.leitor), nota(ctx.nota), cfg(ctx.config ? *ctx.config : shell::Config())
    {
    }

    // Writes saida only when it returns Ok; on the other two outcomes the caller's object is
    // untouched.
    FimDoPasso passo(const QString &rota, TFrete &saida);

private:
    // Built afresh for each pass. The partial bill is the seed of the normal result and again of
    // the minimum-freight one, so document type, rate and remark survive when the charges are
    // thrown away.
    struct Imposto {
        double r = 0;
        TFrete parcial;   // tipo, rates, remark
    };
    bool imposto(Imposto &out);
    double coleta(double P, const TarifaDeFrete &t);
    void impostoSobre(TFrete &f, const TarifaDeFrete &t, double r, double T, double &valorDoImposto);

    const EntradaDoFrete &e;
    LeitorDeTabelaDeFrete &leitor;
    NotaEmLancamento *nota;
    const shell::TConfig &cfg;
};

// Settles the document type and the percentage rate. Later rules override earlier ones, so the
// order of the blocks decides the outcome. It returns false only when the pair of states has no
// ICMS row.
bool Calculo::imposto(Imposto &out)
{
    TFrete &f = out.parcial;
    // ISS needs both the same state and city at each end and a service invoice marked SIM;
    // everything else is ICMS. A city without a registered rate is taxed at 0 rather than stopping
    // the call.
    const bool iss = e.UfDe + e.CidadeDe == e.UfAte + e.CidadeAte && e.NotaFiscalServico.trimmed() == QLatin1String("SIM");
    if (iss) {
        f.TipoDeDocumento = QStringLiteral("ISS");
        out.r = f.FreteAliquotaIss = leitor.aliquotaDeIss(e.UfDe, e.CidadeDe).value_or(0);
        return true;
    }
    const auto aliquotas = leitor.icms(e.UfDe, e.UfAte);
    if (!aliquotas) {
        // the clerk learns what to register instead of a bill left at zero
        cv::ui::showMessage(QString::fromUtf8("Alíquota de ICMS de %1 para %2 não cadastrada: cadastre-a na tabela de ICMS "
                                              "e calcule o frete novamente.")
                                .arg(e.UfDe.trimmed(), e.UfAte.trimmed()));
        return false;
    }
    const QString cfop = e.Cfop.left(3);
    f.TipoDeDocumento = QStringLiteral("ICMS");
    out.r = cfop == QLatin1String("357") ? aliquotas->AliquotaNaoContribuinte : aliquotas->AliquotaContribuinte;
    if (cfop == QLatin1String("351"))
        out.r = 0;
    // Comes after the CFOP choice, so a rate registered for this table replaces even the 0 set for
    // 351.
    if (const auto propria = leitor.icmsDiferenciado(e.Tabela.trimmed()))
        out.r = *propria;
    f.FreteAliquotaIcms = out.r;

    f.ObservacaoDoIcms.clear();
    // Clears the working rate and the rate printed on the bill together, so the tax worked out
    // later cannot disagree with the bill. Each call replaces the remark of the one before.
    auto isenta = [&](const QString &observacao) {
        out.r = f.FreteAliquotaIcms = 0;
        f.ObservacaoDoIcms = observacao;
    };
    if (sim(cfg.OptanteSimplesNacional)) {
        isenta(QStringLiteral("DOC. EMITIDO P/ OPTANTE PELO SIMPLES NACIONAL - NAO GERA CREDITO FISCAL DE ICMS"));
        if (instalacao::semObservacaoDoSimples(cfg))
            f.ObservacaoDoIcms.clear();
    }
    // When both codes are 351 the state exemptions below are skipped, so the rate and remark
    // reached so far stand.
    const bool soSimples = cfop.trimmed() == QLatin1String("351")
                           && e.ClassificacaoDaOutraParte.trimmed() == QLatin1String("351");
    if (soSimples)
        return true;
    const QString pr = QStringLiteral("PR"), ba = QStringLiteral("BA");
    const QString ufInstalacao = cfg.Uf.trimmed(), ufRem = e.UfRemetente.trimmed(), ufDest = e.UfDestinatario.trimmed();
    if (ufInstalacao == pr && ufRem == pr && ufDest == pr)
        isenta(QStringLiteral("ISENTO ICMS CONF ARTIGO 1 DECRETO 3085/04"));
    // Inside BA the first remark applies; from BA to another state the exemption also requires
    // CIF. Other combinations keep the rate already chosen.
    if (ufInstalacao == ba) {
        if (ufRem == ba && ufDest == ba)
            isenta(QStringLiteral("DISPENSA LANC/PAGTO ICMS SOBRE TRANSP.CARGA CONF.ART 1º PARAG, 7º RICMS-BA"));
        else if (ufRem == ba && ufDest != ba && e.CifFob.trimmed() == QLatin1String("CIF"))
            isenta(QStringLiteral("SUB.TRIB. ART. 382 do RICMS/BA PARA OS TRANSPORTES FORA DO ESTADO"));
    }
    return true;
}

// Returns the collection fee before discount. Installations that ask the clerk take it from the
// weight table alone, with 0 for a "no" or an uncovered weight; the others start from the tariff's
// fee and add the fee of the linked collection order, for example 20 + 15 = 35.
double Calculo::coleta(double P, const TarifaDeFrete &t)
{
    if (instalacao::perguntaSeFoiColetada(cfg)) {
        if (!cv::ui::askYesNo(QStringLiteral("Mercadoria foi Coletada?")))
            return 0;
        return leitor.tarifaDeColetaPorPeso(P).value_or(0);
    }
    double valor = t.TaxaDeColeta;
    // This throw sits outside the inner guard on purpose of flow: it reaches the handler in passo
    // and fails the pass, whereas errors raised by the fee routine below are swallowed.
    if (!nota)
        throw std::runtime_error("no invoice entry");
    try {
        nota->CalculaTaxaDeColeta(nota->CnpjRemetente());
    } catch (...) {
        // The routine's own failures never stop the freight.
    }
    // The query keeps an earlier bill's order when nothing was linked now: only the fee of
    // the order linked to this bill counts.
    const ChaveDaColeta daTarifa = nota->ColetaDaTarifaDeColeta();
    const ChaveDaColeta doConhecimento = nota->ColetaDoConhecimento();
    const bool mesmaOrdem = !doConhecimento.vazia() && mesmoTexto(daTarifa.filial, doConhecimento.filial)
                            && mesmoTexto(daTarifa.controle, doConhecimento.controle);
    if (mesmaOrdem && nota->TarifaDeColeta() > 0)
        valor += nota->TarifaDeColeta();
    return valor;
}

// Step 4 of the totals: the tax on subtotal T at rate r, either contained in the prices or on top.
void Calculo::impostoSobre(TFrete &f, const TarifaDeFrete &t, double r, double T, double &valorDoImposto)
{
    // Tax contained in the prices: T = 100 at r = 12 gives 100 - 100 * 0.88 = 12, and the total
    // stays 100. FreteIcmsIss is 0 because nothing is added to the bill.
    if (!sim(t.TabelaMaisIcms)) {
        valorDoImposto = centavos(T - T * ((100 - r) / 100));
        f.FreteTotal = T;
        f.FreteIcmsIss = 0;
    } else {
        // At 100 the divisor below would be zero, and above it negative. The exception is caught
        // in passo and fails the pass.
        if (r >= 100)
            throw std::runtime_error("tax rate of 100 % or more on top of the prices");
        // Tax on top is worked out so that it is r percent of the final total: T = 100 at r = 12
        // gives 100 / 0.88 - 100 = 13.64 and a total of 113.64.
        valorDoImposto = centavos(T / ((100 - r) / 100) - T);
        f.FreteIcmsIss = valorDoImposto;
        f.FreteTotal = T + valorDoImposto;
    }
    // Must follow the assignment of FreteTotal. In the 113.64 example the base is 113.64 with the
    // setting on, and otherwise the sum of the components, which leaves the added tax out.
    f.FreteBaseDeCalculo = sim(cfg.BaseIcmsIgualFreteTotal) ? f.FreteTotal : f.somaDosComponentes();
}

// Prices one route from start to finish. The lookups before the try block let their exceptions
// through to the caller's guard; those raised inside it become Falhou, so a comparison can go on
// with the next route.
FimDoPasso Calculo::passo(const QString &rota, TFrete &saida)
{
    // Each pass starts from the shipment's own weight, so one route's cubage never prices another.
    double P = e.TotalPeso;
    const double N = e.TotalDaNota;
    double pesoCubado = 0;
    if (e.MetragemCubica > 0) {
        // Cubed weight counts only when it exceeds the real one: 2 m³ at a cubage of 300 gives
        // 600, which replaces 450 but not 700. When it does not win, PesoCubado stays 0.
        if (const auto r = leitor.rota(e.Tabela, e.Vigencia, rota); r && r->Cubagem > 0 && r->Cubagem * e.MetragemCubica > P) {
            P = r->Cubagem * e.MetragemCubica;
            pesoCubado = P;
        }
    }
    std::optional<DescontoDaRota> desconto;
    // The key is cut by position into 20, 3 and 5 characters, the same widths that open
    // ChaveDaTarifa below.
    if (!e.ChaveDoDesconto.trimmed().isEmpty())
        desconto = leitor.desconto(e.ChaveDoDesconto.mid(0, 20), e.ChaveDoDesconto.mid(20, 3), e.ChaveDoDesconto.mid(23, 5));

    const QList<TarifaDeFrete> tarifas = leitor.tarifas(e.Tabela, e.Vigencia, rota);
    // Checked before the tax, so a route without tariffs shows a single message and no ICMS lookup
    // is made.
    if (tarifas.isEmpty()) {
        cv::ui::showMessage(kRotaNaoLocalizada);
        return FimDoPasso::EncerraChamada;
    }
    Imposto imp;
    if (!imposto(imp))
        return FimDoPasso::EncerraChamada;

    try {
        TFrete f = imp.parcial;
        f.PesoCubado = pesoCubado;

        // Bracket: the first row whose unit and bound fit.
        const TarifaDeFrete *achada = nullptr;
        // The first fitting row wins, so the order in which the reader returns the rows decides
        // the price. An unknown unit leaves cabe false and the row is skipped.
        for (const TarifaDeFrete &t : tarifas) {
            const QString unidade = t.UnidadeDeMedida.trimmed();
            double porUnidade = 0;   // Valor × quantity, as each unit prices it
            bool cabe = false;
            double *destino = &f.FretePeso;
            if (unidade == QLatin1String("KG")) {
                porUnidade = t.Valor * P;
                cabe = t.Ate >= P;
            } else if (unidade == QLatin1String("TON")) {
                porUnidade = t.Valor * P / 1000;
                cabe = t.Ate >= P / 1000;
            } else if (unidade == QLatin1String("M3")) {
                porUnidade = t.Valor * e.MetragemCubica;
                cabe = t.Ate >= e.MetragemCubica;
            } else if (unidade == QLatin1String("VLR")) {
                porUnidade = t.Valor * N / 100;
                // For VLR a bound of 0 means no upper limit, and the amount goes to
                // FretePercentual instead of FretePeso. Valor is a percentage of the invoice here:
                // 0.5 on 10000 gives 50.
                cabe = t.Ate == 0 || t.Ate >= N;
                destino = &f.FretePercentual;
            } else if (unidade == QLatin1String("VOL")) {
                porUnidade = t.Valor * e.TotalVolumes;
                cabe = t.Ate >= e.TotalVolumes;
            } else if (unidade == QLatin1String("UNI")) {
                porUnidade = t.Valor * e.QuantidadeDeUnidades;
                cabe = t.Ate >= e.QuantidadeDeUnidades;
            }
            if (!cabe)
                continue;
            // The operator "=" makes Valor a fixed price; otherwise it is multiplied by the
            // quantity. For KG, 0.50 with P = 120 gives 60, and a ValorMinimo of 75 would raise it
            // to 75.
            double valor = t.Operador.trimmed() == QLatin1String("=") ? centavos(t.Valor) : centavos(porUnidade);
            if (t.ValorMinimo > valor)
                valor = t.ValorMinimo;
            *destino = valor;
            achada = &t;
            break;
        }
        // When no bracket fits, the last row still supplies the remaining charges, while the
        // bracket amount stays at its initial value. The list is known not to be empty at this
        // point, and t refers into it.
        const TarifaDeFrete &t = achada ? *achada : tarifas.last();

        f.FretePeso = comDesconto(f.FretePeso, desconto, &DescontoDaRota::FretePeso);
        f.ChaveDaTarifa = larguraFixa(e.Tabela, 20) + larguraFixa(e.Vigencia, 3) + larguraFixa(rota, 5)
                          + larguraFixa(t.Tarifa, 5);
        // Only the weight above the limit is charged: P = 120 with a limit of 100 at 0.50 gives
        // 10, added to the weight freight rather than replacing it.
        if (t.PesoExcedente > 0 && P > t.PesoExcedente)
            f.FretePesoExcedente = comDesconto(t.ValorExcedente * (P - t.PesoExcedente), desconto, &DescontoDaRota::FretePeso);

        // The limit selects which percentage applies to the whole invoice, not to the part above
        // it: N = 10000 over a limit of 5000 at 0.3 gives 30. A limit of 0 selects FreteValorAte.
        double valor = (t.ValorDaNota > 0 && N > t.ValorDaNota) ? centavos(t.FreteValorAcima * N / 100)
                                                                : centavos(t.FreteValorAte * N / 100);
        if (t.FreteValorMinimo > valor)
            valor = t.FreteValorMinimo;
        f.FreteValor = comDesconto(valor, desconto, &DescontoDaRota::FreteValor);

        f.FreteCat = comDesconto(t.Cat, desconto, &DescontoDaRota::Cat);
        f.FreteDespacho = comDesconto(t.Despacho, desconto, &DescontoDaRota::Despacho);
        // There is no separate discount column for this charge, so it follows Despacho, just as
        // the charge per invoice follows FretePeso.
        f.FreteTaxas = comDesconto(t.Taxas, desconto, &DescontoDaRota::Despacho);
        f.FretePorNotaFiscal = comDesconto(centavos(t.ValorPorNotaFiscal * e.QuantidadeDeNotas), desconto,
                                           &DescontoDaRota::FretePeso);
        f.FreteOutros = comDesconto(t.Outros, desconto, &DescontoDaRota::Outros);
        f.FreteColeta = comDesconto(coleta(P, t), desconto, &DescontoDaRota::TaxaDeColeta);
        f.FreteEntrega = comDesconto(t.TaxaDeEntrega, desconto, &DescontoDaRota::TaxaDeEntrega);
        f.FreteSeguro = comDesconto(centavos(t.Seguro * N / 100), desconto, &DescontoDaRota::Seguro);

        // The minimum is applied before the discount, so the discounted amount may end below
        // GrisMinimo. Value freight and toll work the same way.
        double gris = centavos(t.Gris * N / 100);
        if (t.GrisMinimo > gris)
            gris = t.GrisMinimo;
        f.FreteGris = comDesconto(gris, desconto, &DescontoDaRota::Gris);

        // Unlike its neighbours this charge takes no discount: 0.1 on 10000 gives 10, and an
        // AdemeMinimo of 12 makes it 12.
        f.FreteAdeme = centavos(t.Ademe * N / 100);
        if (t.AdemeMinimo > f.FreteAdeme)
            f.FreteAdeme = t.AdemeMinimo;

        double fracoes = 0;
        double resto = 0;
        if (instalacao::pedagioPorCemQuilos(cfg)) {
            fracoes = std::floor(P / 100);
            resto = P - 100 * fracoes;
        } else {
            fracoes = t.PedagioPeso > 0 ? std::floor(P / t.PedagioPeso) : 0;
            resto = P - t.PedagioPeso * fracoes;
        }
        // A started fraction counts as a whole one: P = 250 in steps of 100 gives 2 with 50 left,
        // so 3, while P = 200 gives exactly 2. With PedagioPeso at 0 the whole weight is left over
        // and counts as one.
        if (resto > 0)
            fracoes += 1;
        double pedagio = centavos(t.PedagioAcima * fracoes);
        if (t.PedagioAte > pedagio)
            pedagio = t.PedagioAte;
        f.FretePedagio = comDesconto(pedagio, desconto, &DescontoDaRota::Pedagio);

        // Simples Nacional charge.
        if (t.PercentualSimplesNacional > 0) {
            const double S = t.PercentualSimplesNacional;
            // FreteOutros is read before it is increased, so the charge is not computed on itself.
            // A base of 200 at 5 adds 10.
            const double B = instalacao::simplesSobrePesoEValor(cfg) ? f.FretePeso + f.FreteValor : f.somaDosComponentes();
            f.FreteOutros += centavos(B - B * (100 - S) / 100);
        }

        // Taken after the last charge is in place; a component changed between here and the tax
        // would not reach the total.
        double T = centavos(f.somaDosComponentes());
        double valorDoImposto = 0;
        const double r = imp.r;
        if (r > 0) {
            impostoSobre(f, t, r, T, valorDoImposto);
        } else {
            f.FreteTotal = T;
            f.FreteBaseDeCalculo = 0;
        }

        // Minimum freight: everything but the weight freight gives way to it.
        if (t.ValorMinimoDoFrete > 0 && t.ValorMinimoDoFrete > f.FreteTotal) {
            // The comparison uses the total including any tax on top. A minimum of 50 against a
            // total of 40 restarts the bill with FretePeso = 50, optionally adds insurance, and
            // taxes the new T, which replaces the old subtotal for the steps below as well.
            const double vmin = t.ValorMinimoDoFrete;
            const QString chave = f.ChaveDaTarifa;
            const double cubado = f.PesoCubado;
            TFrete m = imp.parcial;
            m.ChaveDaTarifa = chave;
            m.PesoCubado = cubado;
            m.FretePeso = vmin;
            T = vmin;
            if (instalacao::seguroSobreFreteMinimo(cfg, e.Tabela.trimmed())) {
                m.FreteSeguro = centavos(t.Seguro * e.TotalDaNota / 100);
                T = vmin + m.FreteSeguro;
            }
            f = m;
            impostoSobre(f, t, r, T, valorDoImposto);
        }

        if (instalacao::freteTotalSemIcmsDaFilial(cfg)) {
            // Grosses the subtotal up and books the difference as another charge: T = 93 gives a
            // total of 100 and 7 more in FreteOutros. The separate tax amount is then dropped.
            f.FreteTotal = T / 0.93;
            f.FreteOutros += f.FreteTotal - T;
            valorDoImposto = 0;
        }

        // Larger of weight and value freight: decided after the total, which it leaves as it
        // is; the dropped amount joins the one kept so the components still add up to it.
        if (sim(t.ConsiderarMaiorValor)) {
            // Weight 80 and value 30 become 110 and 0. On a tie the amount is kept as value
            // freight.
            if (f.FretePeso > f.FreteValor) {
                f.FretePeso += f.FreteValor;
                f.FreteValor = 0;
            } else {
                f.FreteValor += f.FretePeso;
                f.FretePeso = 0;
            }
        }

        if (instalacao::divideFretePeloFatorDivisorio(cfg)) {
            if (!nota)
                throw std::runtime_error("no invoice entry");
            const int fator = nota->FatorDivisorio();
            // A factor of 1 or less leaves the amounts alone, which also rules out a division by
            // zero. The quotients are not rounded. A charge added to somaDosComponentes must join
            // this list too, or the parts would no longer add up to the divided total.
            if (fator > 1) {
                // The tax goes with the amounts it was worked out on.
                for (double *v : {&f.FreteTotal, &f.FretePeso, &f.FreteValor, &f.FretePercentual, &f.FretePesoExcedente,
                                  &f.FreteCat, &f.FreteDespacho, &f.FretePorNotaFiscal, &f.FreteTaxas, &f.FreteGris,
                                  &f.FretePedagio, &f.FreteSeguro, &f.FreteColeta, &f.FreteEntrega, &f.FreteOutros,
                                  &f.FreteIcmsIss, &f.FreteBaseDeCalculo, &f.FreteAdeme, &valorDoImposto})
                    *v /= fator;
            }
        }

        if (instalacao::observacaoDeMinutaSubcontratada(cfg)) {
            if (!nota)
                throw std::runtime_error("no invoice entry");
            if (nota->SerieDoConhecimento().trimmed() == QLatin1String("MINUTA"))
                f.ObservacaoDoIcms = QStringLiteral("DOC.EMITIDO SOMENTE P/COBRANCA SERV. TRANSP. PRESTADO CARATER "
                                                    "SUBCONTRATADO ART.205-INC 11 RICMS/2000");
        }

        // Done last so the tax stored reflects the minimum freight, the gross-up and the division
        // above.
        if (f.TipoDeDocumento == QLatin1String("ICMS"))
            f.FreteIcms = valorDoImposto;
        else
            f.FreteIss = valorDoImposto;
        f.FreteTotalSubstituicao = 0;
        saida = f;
        return FimDoPasso::Ok;
    } catch (...) {
        cv::ui::showMessage(kErroNoCalculo);
        return FimDoPasso::Falhou;
    }
}

} // namespace

// Serves as subtotal and as tax base, so a charge missing here is neither billed nor taxed.
// FreteIcmsIss is left out because it is computed from this sum.
double TFrete::somaDosComponentes() const
{
    return FretePeso + FreteValor + FretePercentual + FreteCat + FreteDespacho + FreteTaxas + FretePesoExcedente
           + FretePorNotaFiscal + FreteGris + FretePedagio + FreteSeguro + FreteColeta + FreteEntrega + FreteOutros
           + FreteAdeme;
}

// Hands out one object that lives for the whole program. A reference kept by a caller shows the
// next bill once the one-argument CalculaFrete runs again.
TFrete &ResultadoDoFrete()
{
    static TFrete resultado;
    return resultado;
}

// Pads with spaces on the right and cuts longer text, so the parts of a key stay at fixed
// positions: "AB" at width 5 becomes "AB" and three spaces.
QString larguraFixa(const QString &texto, int largura)
{
    return texto.leftJustified(largura, u' ', true);
}

LeitorDeTabelaDeFrete *leitorDoFrete() { return g_leitor; }
void setLeitorDoFrete(LeitorDeTabelaDeFrete *leitor) { g_leitor = leitor; }
NotaEmLancamento *notaEmLancamento() { return g_nota; }
void setNotaEmLancamento(NotaEmLancamento *nota) { g_nota = nota; }

bool CalculaFrete(const EntradaDoFrete &entrada, const ContextoDoFrete &contexto, TFrete &resultado)
{
    // Cleared before anything can fail, so an early false does not leave the previous bill's
    // figures behind.
    resultado = TFrete{};
    if (!contexto.leitor) {
        cv::ui::showMessage(kErroNoCalculo);
        return false;
    }
    Calculo calculo(entrada, contexto);
    LeitorDeTabelaDeFrete &leitor = *contexto.leitor;

    // The routes compared: the route's group; or, for a route in no group when the version
    // has exactly one related route, that route and the given one.
    QList<QString> conjunto;
    try {
        const auto daRota = leitor.relacionamentosDaRota(entrada.Tabela, entrada.Vigencia, entrada.Rota);
        // The route's first relationship decides the group; further ones are ignored.
        if (!daRota.isEmpty()) {
            for (const auto &r : leitor.rotasDoGrupo(entrada.Tabela, entrada.Vigencia, daRota.first().Chave))
                conjunto.append(r.Rota);
        } else {
            const auto daVigencia = leitor.relacionamentosDaVigencia(entrada.Tabela, entrada.Vigencia);
            if (daVigencia.size() == 1) {
                conjunto.append(daVigencia.first().Rota);
                // The given route joins only if it is registered, because a route without tariffs
                // would end the whole call instead of just losing the comparison.
                if (leitor.rota(entrada.Tabela, entrada.Vigencia, entrada.Rota))
                    conjunto.append(entrada.Rota);
            }
            // Several relationships, none holding this route: the route is priced alone.
        }
    } catch (...) {
        cv::ui::showMessage(kErroNoCalculo);
        return false;
    }

    // Copies a pass into the result only when it succeeded, so a failed route does not overwrite
    // the last good figures.
    auto rodaPasso = [&](const QString &rota, bool &ok) {
        try {
            TFrete f;
            const FimDoPasso fim = calculo.passo(rota, f);
            ok = fim == FimDoPasso::Ok;
            if (ok)
                resultado = f;
            return fim;
        } catch (...) {
            // A database failure outside the pass's own guard.
            cv::ui::showMessage(kErroNoCalculo);
            ok = false;
            return FimDoPasso::Falhou;
        }
    };

    bool ok = false;
    if (conjunto.isEmpty()) {
        rodaPasso(entrada.Rota, ok);
        return ok;
    }
    double melhorTotal = 0;
    QString melhorRota;
    QString primeiraCalculada;
    for (const QString &rota : conjunto) {
        // The cause has already been shown to the user, so the call ends here without pricing the
        // other routes.
        if (rodaPasso(rota, ok) == FimDoPasso::EncerraChamada)
            return false;
        if (!ok)
            continue;
        if (primeiraCalculada.isNull())
            primeiraCalculada = rota;
        // The highest total wins: 120, 150 and 90 choose the second route. The strict comparison
        // keeps the earlier route on a tie.
        if (resultado.FreteTotal > melhorTotal) {
            melhorTotal = resultado.FreteTotal;
            melhorRota = rota;
        }
    }
    // A group that priced nothing above zero keeps its first route that was priced at all.
    if (melhorRota.isNull())
        melhorRota = primeiraCalculada;
    if (melhorRota.isNull())
        return false;
    // The result holds the last route priced, not necessarily the winner, so the winner is run
    // once more to put its figures there.
    if (rodaPasso(melhorRota, ok) == FimDoPasso::EncerraChamada)
        return false;
    return ok;
}

bool CalculaFrete(const EntradaDoFrete &entrada)
{
    ContextoDoFrete ctx;
    ctx.leitor = leitorDoFrete();
    ctx.nota = notaEmLancamento();
    // A reader set beforehand takes precedence; the operational one is fetched only when none is
    // set. If that fails, the shared result is cleared so an old bill is not taken for this one.
    if (!ctx.leitor) {
        try {
            ctx.leitor = &leitorOperacional();
        } catch (const std::exception &erro) {
            ResultadoDoFrete() = TFrete{};
            cv::ui::showMessage(QString::fromUtf8(erro.what()));
            return false;
        }
    }
    return CalculaFrete(entrada, ctx, ResultadoDoFrete());
}

} // namespace cv::freight
