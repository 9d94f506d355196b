#pragma once
// Rules of the entry's places that need no window: where the goods are picked up, the postal
// code the delivery is zoned by, who may change a place, the embarkation row and the automatic
// redispatch that follow the destination branch, the fiscal operation code of the service with
// its ICMS remark, and the cubage factor of the payer's route.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>

namespace cv::invoices {

// --- places ------------------------------------------------------------------------------------

inline constexpr auto CodigoDeCidadeDesconhecida = "000000";
inline constexpr auto MotivoDaRecusaDosLocais = "Este documento não pode ser alterado! Motivo: ";

struct CidadeUf {
    QString uf, cidade;
};
struct DadosDaColeta {
    bool coletaForaDoEstado = false;   // the installation's rule or EfetuaColetaForaDoEstado "SIM"
    CidadeUf remetente;
    QString ufDaFilialDeOrigem;
    CidadeUf filialDaSessao;
};
// The city whose code becomes the pickup place: the sender's, unless the sender is in another
// state than the origin branch and the company does not pick up outside its state.
CidadeUf cidadeDaColeta(const DadosDaColeta &d);

// The postal code the delivery is zoned by: its digits, at most eight ("01234-567" ->
// "01234567"); keeping the hyphen would cut the last digit off.
QString cepParaSetorizar(const QString &cep);

// The refusal shown by the four place buttons; nothing while the bill may still change.
std::optional<QString> recusaDosLocais(const QString &situacaoDaImpressao);

// The embarkation row's status once its destination is `novaFilial`.
QString situacaoDoEmbarque(const QString &filialAtual, const QString &novaFilial);
// Whether the automatic redispatch is looked up for the new destination branch.
bool procuraRedespachoAutomatico(const QString &redespachoAutomatico, bool instalacaoCabrunel, const QString &filialDaSessao,
                                 const QString &novaFilial);

// --- CFOP ----------------------------------------------------------------------------------------

enum class ParteDoCfop { Remetente, Destinatario, Consignatario };
// "Informe a Classificação fiscal do Remetente" and the like.
QString pedidoDeClassificacao(ParteDoCfop parte);

struct DadosDoCfop {
    QString ufDaColeta, ufDaEntrega;                  // UfCol, UfEnt of the place look-up
    QString cnpjRedespacho;
    std::optional<QString> ufDoRedespacho;            // read only when a carrier is set
    QString ufDaSessao;                               // TConfig.Uf
    QString cnpjRemetente, ufDoRemetente, classificacaoDoRemetente;
    QString cnpjDestinatario, classificacaoDoDestinatario;
    QString cnpjResponsavelPeloFrete, classificacaoDoConsignatario;
    QString cifFob;
    QString servico;
    QString ufDoLocalDeColeta;                        // Uf of the city LocalDeColeta; empty when unknown
    bool instalacaoKw3dan = false;
    QString cnpjDoEmbarcadorKw3dan;                   // setting; empty: the rule applies to nobody
};
struct ResultadoDoCfop {
    QString classeCfop, cfop, classificacaoDaOutraParte;
};
// Asked when the taker's classification is empty: the screen shows the request, opens the
// party's editor and answers the classification the party holds afterwards.
using PedeClassificacao = std::function<QString(ParteDoCfop)>;
ResultadoDoCfop Cfop(DadosDoCfop d, const PedeClassificacao &pede);

// What to do with the remark lines for an ICMS remark `texto`: append it (when no line holds a
// remark yet) or delete the remark lines (an empty text).
struct MudancaDoIcms {
    bool acrescenta = false;
    QList<int> apaga;                                  // indices into the lines, ascending
};
MudancaDoIcms ObservacaoDoIcms(const QStringList &linhas, const QString &texto);

// --- cubage factor of the route -------------------------------------------------------------------

using Parametros = QList<std::pair<QString, QVariant>>;
// Runs a statement and answers its rows (each row's values in column order).
using ExecutaConsulta = std::function<QList<QVariantList>(const QString &sql, const Parametros &parametros)>;

struct TiposDeAcesso {
    QString origem, destino;                           // AcessarOrigem, AcessarDestino
};
struct DadosDaCubagem {
    QString cnpjDoPagador;
    QDate dataDeReferencia;
    QString rota;
    QString filialOrigem, filialDestino, calculadoAte;
    bool origemPelaFilial02 = false;                   // installation CABRUNEL at branch "14"
    CidadeUf remetente, destinatario;
};
struct ConsultaDaCubagem {
    QString sql;
    Parametros parametros;
};
// The route statement for the kind pairs of the payer's table, every value a parameter. A pair
// whose origin or destination kind is not one the route register offers adds no clause; with no
// clause left there is nothing to ask (nullopt).
std::optional<ConsultaDaCubagem> consultaDaCubagem(const DadosDaCubagem &d, const QString &vigencia,
                                                   const QList<TiposDeAcesso> &tipos, const QString &regiaoDaFilial,
                                                   const QString &codigoDaRegiao);
// Kilograms per cubic metre of the payer's route, 300 when the table, its validity or the route
// gives none. A route whose Cubagem is empty or 0 does not charge by volume: the factor is 0 and
// so is the cubic weight; callers never divide by it.
int CubagemDaRota(const DadosDaCubagem &d, const ExecutaConsulta &consulta);

} // namespace cv::invoices
