/*
 * Serves the data of one bill of lading for printing, in two steps that share the caller's
 * provider session. The remote method first stores the bill's statement and its two key values in
 * the session; the client then opens the provider, which has no statement of its own, and receives
 * the bill with its invoices and observation lines nested in it. The shape of that record is fixed
 * by a field list written here, to which the provider adds the columns of the nested sets.
 * Registration ties the method and the provider to the same server identity. Opening without the
 * method call first leaves the provider nothing to serve.
 */
#include "billoflading/printouts/server/ImpressaoDeConhecimentoServidor.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "billoflading/printouts/Consultas.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::billoflading::printouts::server {

namespace {

using cv::data::FieldDef;
using cv::data::FieldType;

// The nine columns of a party block, named with its suffix; the city's name is the block's own.
void parte(QList<FieldDef> &r, const QString &sufixo, const QString &cidade = {})
{
    // Joins column and suffix, so "Cep" with "Consig" gives CepConsig. A city name passed by the
    // caller replaces the built one entirely, without the suffix.
    const auto nome = [&](const char *campo) { return QLatin1String(campo) + sufixo; };
    r << FieldDef{nome("Inscricao"), FieldType::String, 20} << FieldDef{nome("RazaoSocial"), FieldType::String, 60}
      << FieldDef{nome("TipoDeEndereco"), FieldType::String, 26} << FieldDef{nome("Endereco"), FieldType::String, 60}
      << FieldDef{nome("Numero"), FieldType::String, 40} << FieldDef{nome("Bairro"), FieldType::String, 60}
      << FieldDef{cidade.isEmpty() ? nome("Cidade") : cidade, FieldType::String, 60} << FieldDef{nome("Uf"), FieldType::FixedChar, 2}
      << FieldDef{nome("Cep"), FieldType::FixedChar, 9};
}

// Builds the record in the order in which it is served. Position, type and size are all part of
// the contract: the database test compares the complete list, so a field inserted, moved or
// resized here must be changed there as well.
QList<FieldDef> montaRegistro()
{
    // Short builders, one per field type. The two text kinds carry a size; numbers and dates pass
    // 0. The choice between F and S is visible to the reader of the record, because fixed texts
    // arrive padded with blanks to their size: a six-digit Conhecimento comes with six blanks
    // behind it.
    const auto F = [](const char *n, int size) { return FieldDef{QLatin1String(n), FieldType::FixedChar, size}; };
    const auto S = [](const char *n, int size) { return FieldDef{QLatin1String(n), FieldType::String, size}; };
    const auto R = [](const char *n) { return FieldDef{QLatin1String(n), FieldType::Float, 0}; };
    const auto I = [](const char *n) { return FieldDef{QLatin1String(n), FieldType::Integer, 0}; };
    const auto D = [](const char *n) { return FieldDef{QLatin1String(n), FieldType::DateTime, 0}; };
    QList<FieldDef> r{F("FilialLancamento", 2), F("Controle", 12), F("Servico", 2), F("Empresa", 2), F("FilialOrigem", 2),
                      F("FilialDestino", 2), S("SerieDoConhecimento", 12), F("Conhecimento", 12), F("TipoDeDocumento", 4),
                      F("MeioDeTransporte", 2), D("DataDeCadastro"), D("DataDeColeta"), D("DataDeEmissao"),
                      D("PrevisaoDeEntrega"), D("DataDeEntrega"), F("CnpjRemetente", 20), F("CnpjDestinatario", 20),
                      F("CnpjResponsavelPeloFrete", 20), F("CnpjConsignatario", 20), F("CifFob", 3), S("Natureza", 30),
                      S("Especie", 30), I("Volumes"), R("Peso"), R("PesoCubado"), R("MetragemCubica")};
    // The freight amounts are all floats, so their names alone are listed. The order of the names
    // is the order of the fields in the record.
    for (const char *frete : {"FretePeso", "FreteValor", "FretePercentual", "FretePesoExcedente", "FreteCat", "FreteDespacho",
                              "FretePorNotaFiscal", "FreteTaxas", "FreteGris", "FretePedagio", "FreteSeguro", "FreteColeta",
                              "FreteEntrega", "FreteOutros", "FreteIcmsIss", "FreteBaseDeCalculo", "FreteAliquotaIcms", "FreteIcms",
                              "FreteAliquotaIss", "FreteIss", "FreteTotal"})
        r << R(frete);
    r << F("LocalDeColeta", 6) << F("LocalDeEntrega", 6) << F("CalculadoDe", 6) << F("CalculadoAte", 6) << F("ClasseCfop", 1)
      << S("Cfop", 10) << F("Usuario", 15) << F("CepParaSetorizar", 8) << S("SituacaoDoCalculoDoFrete", 20)
      << S("SituacaoDaImpressaoDoCtrc", 20) << S("SetorDoCliente", 20) << S("ChaveDoSetor", 10) << I("DiasGastosNaEntrega")
      << F("RegiaoCliente", 20) << F("CodigoDaRegiao", 6) << F("RegistroTransferido", 3) << S("PlacaDoVeiculo", 10)
      << S("TabelaDoVeiculo", 3) << S("Tabela", 20) << S("Vigencia", 3) << S("Rota", 5) << S("Tarifa", 5);
    parte(r, QStringLiteral("Remetente"), QStringLiteral("CidadeRetente"));   // the record's own spelling
    parte(r, QStringLiteral("Destinatario"));
    parte(r, QStringLiteral("RFrete"));
    // Only the freight payer's block has this extra field, so it is added after the nine common
    // columns instead of inside parte. The name is matched as text by whoever reads the record, so
    // its spelling has to stay.
    r << S("FatasiaRFrete", 30);
    parte(r, QStringLiteral("Consig"));
    // The two nested fields stand in the middle of the record, right after FoneRedespacho, and not
    // at its end. Their names must equal those of the provider's details. Two redispatch blocks
    // follow different naming patterns, with the suffix Redespacho in one and the ending Novo in
    // the other, and they hold separate data.
    r << F("UfDe", 2) << S("CidadeDe", 60) << F("UfAte", 2) << S("CidadeAte", 60) << F("CnpjFilOrigem", 20)
      << S("InscricaoFilOrigem", 20) << F("FilialFilOrigem", 2) << F("SiglaFilOrigem", 6) << S("TipoDeEnderecoFilOrigem", 26)
      << S("EnderecoFilOrigem", 60) << S("NumeroFilOrigem", 10) << S("BairroFilOrigem", 60) << S("CidadeFilOrigem", 60)
      << F("UfFilOrigem", 2) << F("CepFilOrigem", 9) << S("FoneFilOrigem", 40) << S("Observacao1FilOrigem", 150)
      << F("SiglaFilDestino", 6) << F("FilialLancamentoRedespacho", 2) << F("RedespachoCifFob", 3) << F("CnpjRedespacho", 20)
      << F("InscricaoRedespacho", 20) << S("FantasiaRedespacho", 30) << S("EmpresaRedespacho", 60)
      << S("TipoDeEnderecoRedespacho", 20) << S("EnderecoRedespacho", 60) << S("NumeroRedespacho", 40)
      << S("BairroRedespacho", 60) << S("CidadeRedespacho", 60) << F("UfRedespacho", 2) << F("CepRedespacho", 9)
      << S("FoneRedespacho", 60) << FieldDef{QStringLiteral("SQLDataSet_CtrcObsImpNova"), FieldType::Nested, 0}
      << FieldDef{QStringLiteral("SQLDataSet_CtrcNfImpNova"), FieldType::Nested, 0} << F("UfLocalColeta", 2)
      << S("CidadeLocalColeta", 60) << S("TipoDeEnderecoEndEntrega", 20) << F("UfLocalEntrega", 2) << S("CidadeLocalEntrega", 60)
      << S("EnderecoEndEntrega", 60) << S("NumeroEndEntrega", 40) << S("BairroEndEntrega", 60) << S("CidadeEndEntrega", 60)
      << F("UfEndEntrega", 2) << F("CepEndEntrega", 9) << R("ValorDaNota") << R("FreteTotalSubstituicao") << I("TotalDePalete")
      << F("CnpjRedespachoNovo", 20) << S("FantasiaRedespachoNovo", 30) << S("RedespachoRazaoSocialNovo", 60)
      << S("RedespachoTipoDeEnderecoNovo", 26) << S("RedespachoEnderecoNovo", 60) << S("RedespachoNumeroNovo", 40)
      << S("RedespachoBairroNovo", 60) << S("RedespachoCidadeNovo", 60) << F("RedespachoUfNovo", 2) << F("RedespachoCepNovo", 9)
      << S("RedespachoInscricaoNovo", 20) << F("RedespachoComplEnderecoNovo", 30) << S("Cobranca", 10) << R("FreteAdeme_1");
    return r;
}

} // namespace

const QList<FieldDef> &registroDeImpressaoDoConhecimento()
{
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid. Initialisation of a local static is thread-safe in C++, so concurrent first
    // calls build the list once.
    static const QList<FieldDef> registro = montaRegistro();
    return registro;
}

db::ProviderDef providerDeCtrcImpNova()
{
    using Link = db::DetailDef::Link;
    // Details are tied to the bill by branch and control number together. Both columns have the
    // same name on either side, and both nested sets use this one list.
    const QList<Link> doConhecimento{{QStringLiteral("FilialLancamento"), QStringLiteral("FilialLancamento")},
                                     {QStringLiteral("Controle"), QStringLiteral("Controle")}};
    db::ProviderDef def;
    def.name = QLatin1String(ProviderCtrcImpNova);
    def.readOnly = true;
    // Each detail has its own fixed statement, so preparing a bill sets the main one alone. The
    // rows of a detail appear in the nested field of the same name.
    def.details = {
        db::DetailDef{QStringLiteral("SQLDataSet_CtrcObsImpNova"), QString::fromUtf8(consulta::CtrcObsImpNova), doConhecimento, {}},
        db::DetailDef{QStringLiteral("SQLDataSet_CtrcNfImpNova"), QString::fromUtf8(consulta::CtrcNfImpNova), doConhecimento, {}},
    };
    // Takes a copy of the shared record, so the additions below do not reach the static list.
    def.servedShape = registroDeImpressaoDoConhecimento();
    // Columns of a nested set are declared as set name, dot, column name. The four invoice columns
    // and the single observation column appear in the nested sets with these types and sizes.
    def.servedShape << FieldDef{QStringLiteral("SQLDataSet_CtrcNfImpNova.NotaFiscal"), FieldType::FixedChar, 12}
                    << FieldDef{QStringLiteral("SQLDataSet_CtrcNfImpNova.ValorDaNota"), FieldType::Float, 0}
                    << FieldDef{QStringLiteral("SQLDataSet_CtrcNfImpNova.Volumes"), FieldType::Integer, 0}
                    << FieldDef{QStringLiteral("SQLDataSet_CtrcNfImpNova.Peso"), FieldType::Float, 0}
                    << FieldDef{QStringLiteral("SQLDataSet_CtrcObsImpNova.Observacao"), FieldType::String, 100};
    return def;
}

void preparaImpressaoDeCtrcNovo(db::ProviderSession &sessao, const QString &filialLancamento, const QString &controle)
{
    // The key travels as two bound parameters, whose names must match those in the statement. This
    // stores the query in the session; the rows are read when the client opens the provider, so
    // the call has to come first.
    sessao.setQuery(QLatin1String(ProviderCtrcImpNova), QString::fromUtf8(consulta::CtrcImpNova),
                    {data::Param{QStringLiteral("FilialLancamento"), filialLancamento, data::FieldType::String},
                     data::Param{QStringLiteral("Controle"), controle, data::FieldType::String}});
}

} // namespace cv::billoflading::printouts::server

namespace {

using namespace cv;

// ImpressaoDeCtrcNovo(FilialLancamento, Controle), both by reference and left as they came: only
// reads, so any logged-in user may print any bill, as every branch reprints the bills it carries.
QVariant impressaoDeCtrcNovo(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    // The arguments are positional: 0 is the branch, 1 the control number. The empty result is
    // intended, since the data reaches the client through the provider and not through this call.
    billoflading::printouts::server::preparaImpressaoDeCtrcNovo(ctx.providers(), args.text(0), args.text(1));
    return {};
}

// Registers the method in every case but the provider only when there is a database service. With
// a null database the method is still known, while the provider is not added.
void registraImpressaoDeConhecimento(appserver::Server &server, appserver::DbService *database)
{
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    // The client calls the method by this text, and the provider below is added under the same
    // identity, so that both are found on one server.
    server.methods().add(operacional, QStringLiteral("ImpressaoDeCtrcNovo"), appserver::MethodRight::anyUser(), impressaoDeCtrcNovo);
    if (database)
        database->providers(operacional).add(billoflading::printouts::server::providerDeCtrcImpNova());
}

} // namespace

// Nothing else here calls the registration function, and its unnamed namespace hides it from other
// sources, so this line is what connects it to the server.
CV_SERVER_MODULE(billoflading_impressao, registraImpressaoDeConhecimento)
