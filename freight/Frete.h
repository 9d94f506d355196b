#pragma once
// The freight calculation: the freight of one shipment over one route of one freight table,
// with its components, tax, total and the tariff row that priced it. It reads the tables
// through a LeitorDeTabelaDeFrete and the bill being entered through NotaEmLancamento, and
// writes nothing; callers store the figures of ResultadoDoFrete() after a true return.
//
// Callers find table, version and route with LocalizaRota (LocalizaRota.h) first.

#include <QString>

namespace cv::shell { struct TConfig; }

namespace cv::freight {

class LeitorDeTabelaDeFrete;
class NotaEmLancamento;

// Amounts in reais, rates in percent.
struct TFrete {
    double FretePeso = 0;
    double FreteValor = 0;
    double FretePercentual = 0;
    double FretePesoExcedente = 0;
    double FreteCat = 0;
    double FreteDespacho = 0;
    double FretePorNotaFiscal = 0;
    double FreteTaxas = 0;
    double FreteGris = 0;
    double FretePedagio = 0;
    double FreteSeguro = 0;
    double FreteColeta = 0;
    double FreteEntrega = 0;
    double FreteOutros = 0;
    double FreteIcmsIss = 0;          // tax added on top; 0 when the prices contain it
    double FreteBaseDeCalculo = 0;
    double FreteIcms = 0;
    double FreteIss = 0;
    double FreteTotal = 0;
    double FreteAliquotaIcms = 0;
    double FreteAliquotaIss = 0;
    double PesoCubado = 0;            // cubed weight when it exceeded the real weight, else 0
    double FreteTotalSubstituicao = 0;
    QString TipoDeDocumento;          // "ICMS" or "ISS"
    QString ObservacaoDoIcms;
    QString ChaveDaTarifa;            // Tabela(20) + Vigencia(3) + Rota(5) + Tarifa(5)
    double FreteAdeme = 0;

    // The fifteen components in the order they are added up.
    double somaDosComponentes() const;
};

// The program's one result record.
TFrete &ResultadoDoFrete();

struct EntradaDoFrete {
    QString Tabela;                   // 20
    QString Vigencia;                 // 3
    QString Rota;                     // 5
    QString UfDe;
    QString CidadeDe;
    QString UfAte;
    QString CidadeAte;
    QString Cfop;                     // 3: "357" taker not an ICMS contributor, "351" another carrier
    QString NotaFiscalServico;        // "SIM": the origin branch issues service invoices
    QString CifFob;
    QString ChaveDoDesconto;          // 28 or empty: the payer route that led to a general table
    QString ClassificacaoDaOutraParte;
    QString UfRemetente;
    QString UfDestinatario;
    double TotalVolumes = 0;
    double TotalPeso = 0;             // kg
    double TotalDaNota = 0;           // goods value
    double MetragemCubica = 0;        // m³
    double QuantidadeDeNotas = 0;
    double QuantidadeDeUnidades = 0;
};

struct ContextoDoFrete {
    LeitorDeTabelaDeFrete *leitor = nullptr;
    NotaEmLancamento *nota = nullptr;         // null: no invoice entry (the pass fails)
    const shell::TConfig *config = nullptr;   // null: the session record
};

// Computes the freight into `resultado` (reset first). False when the route has no tariff
// rows ("Rota não localizada no sistema de cálculo de frete"), when the two states have no
// ICMS row (no message), or when the pass that decides failed ("Erro no cálculo do frete").
// Messages go through the message sink.
bool CalculaFrete(const EntradaDoFrete &entrada, const ContextoDoFrete &contexto, TFrete &resultado);

// The same over the installed reader and the bill being entered, into ResultadoDoFrete().
bool CalculaFrete(const EntradaDoFrete &entrada);

// The reader the program calculates with; when none is installed the one-argument calls use
// the operational server (LeitorDoPrograma.h).
LeitorDeTabelaDeFrete *leitorDoFrete();
void setLeitorDoFrete(LeitorDeTabelaDeFrete *leitor);

// A key text cut or blank-padded to its width, as keys are joined.
QString larguraFixa(const QString &texto, int largura);

} // namespace cv::freight
