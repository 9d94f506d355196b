#pragma once
// The delivery lists' part of the application server: the list packet DataSetProvider_RENova
// with its table rule (server numbering, the vehicle and limit checks, the state guards and the
// bills' boarding state), the vehicle and pay-table queries, the release of a printed list and
// the pickup weights.

#include "appserver/db/Providers.h"

#include <QStringList>

namespace cv::db { class Connection; }

namespace cv::delivery::server {

inline constexpr auto ProviderRENova = "DataSetProvider_RENova";
inline constexpr auto ProviderConsultaVeiculo = "DataSetProvider_ConsultaVeiculo";
inline constexpr auto ProviderConsultaTabPagAut = "DataSetProvider_ConsultaTabPagAut";

// The screens whose users write lists through the provider and call the methods.
QStringList telasDaRelacaoDeEntrega();
// Those screens and the service centre, which puts bills and pickups on open lists.
QStringList telasQueMontamRE();
QStringList telasDaLiberacao();

// DataSetProvider_RENova (operational identity): the list that ConsultaRelacaoDeEntregaNova
// chose, with SQLDataSet_REObs, SQLDataSet_RECNova and SQLDataSet_RECLNova nested. A packet is
// stored whole or not at all; rows of the four tables only through it (regraDaRelacaoDeEntrega).
db::ProviderDef providerDeRENova();
db::ProviderDef providerDeConsultaVeiculo();
db::ProviderDef providerDeConsultaTabPagAut();
db::TableRule regraDaRelacaoDeEntrega();

// A new list of the session's branch in `serie`, made on the server for a load as the list's
// provider makes one (number from the branch and series' counter, awaiting printing, the
// vehicle checked with the branch's limit of open lists, its driver and owner). With no plate
// and a partner it goes without vehicle, naming the partner. Refuses (cv::data::RemoteError
// "denied") with the reason; needs the caller's transaction.
struct RelacaoCriada {
    QString filial, serie, numero;
};
RelacaoCriada criaRelacaoDeEntrega(db::Connection &c, const db::ProviderWriter &w, const QString &serie, const QString &placa,
                                   const QString &cnpjParceiro);
// One bill onto that list as the provider takes it ("EM ENTREGA" on it); empty on success,
// else the reason it cannot go on.
QString incluiConhecimentoNaRelacao(db::Connection &c, const db::ProviderWriter &w, const RelacaoCriada &re,
                                    const QString &filialLancamento, const QString &controle);

// Puts a printed list of `filialDaSessao` back to awaiting printing; empty on success, else the
// reason it was refused.
QString liberaREAlteracao(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &serie,
                          const QString &numero);

// Why a list cannot be cancelled or released whatever its state (a freight contract, a place in
// an RPA receipt); empty when nothing holds it.
QString travaDoPagamentoDaRE(db::Connection &c, const QString &filial, const QString &serie, const QString &numero,
                             const QString &filialContrato);

struct PesoDaColeta {
    QString filialLancamento, controle;
    double peso = 0;
};
// Writes the weights of pickups on one list, all or none; empty on success, else the reason.
QString gravaPesoDasColetas(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &serie,
                            const QString &numero, const QList<PesoDaColeta> &pesos);

// On the demo company's database: the branch's list series and pay table, and one list of the
// demo branch in each state.
void semeiaRelacoesDeDemonstracao(db::Connection &c);

} // namespace cv::delivery::server
