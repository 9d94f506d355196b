// The server part of the trips and manifests.

#include "manifests/server/ServidorViagem.h"
#include "manifests/server/MarcacaoDaImpressao.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/Clock.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "manifests/Consultas.h"
#include "manifests/ConsultasDaImpressao.h"
#include "manifests/RegrasDaViagem.h"
#include "manifests/server/ServidorMDFe.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::manifests::server {

namespace {

using data::Param;
using data::Params;
using data::UpdateKind;
using db::DetailDef;

QString sqlViagem(const char *t) { return QString::fromUtf8(t); }

// Gives an invalid QVariant when the row has no such column. The name is matched without regard to
// case.
QVariant valorViagem(const Params &valores, const char *coluna)
{
    for (const Param &p : valores)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0)
            return p.value;
    return {};
}

// Missing, null and blank values all become empty text. Keys are compared and passed to the
// statements in this trimmed form.
QString textoViagem(const Params &valores, const char *coluna) { return valorViagem(valores, coluna).toString().trimmed(); }

// Replaces the value of a column that the row already has. A column that is not there is not
// added, and no error tells the caller.
void defineViagem(Params &valores, const char *coluna, const QVariant &v)
{
    for (Param &p : valores)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0) {
            p.value = v;
            return;
        }
}

Param pv(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

// Ties a nested dataset to its trip. The number alone is not enough, since each branch counts its
// own trips. The list is built once and shared by the writing providers and the print provider.
const QList<DetailDef::Link> &ligacaoDaViagem()
{
    static const QList<DetailDef::Link> l{{QStringLiteral("Filial"), QStringLiteral("Filial")},
                                          {QStringLiteral("NumeroDaViagem"), QStringLiteral("NumeroDaViagem")}};
    return l;
}

// Ties bills and products to their manifest by its whole key, trip and series included, and not by
// the manifest number alone.
const QList<DetailDef::Link> &ligacaoDoManifesto()
{
    static const QList<DetailDef::Link> l{{QStringLiteral("Filial"), QStringLiteral("Filial")},
                                          {QStringLiteral("NumeroDaViagem"), QStringLiteral("NumeroDaViagem")},
                                          {QStringLiteral("Serie"), QStringLiteral("Serie")},
                                          {QStringLiteral("Manifesto"), QStringLiteral("Manifesto")}};
    return l;
}

// One counter per branch for each, so a number never repeats in the branch whatever the series.
QList<db::NumberedField> numeracaoDaViagem()
{
    db::NumberedField viagem{QStringLiteral("NumeroDaViagem"), QStringLiteral("Viagem.NumeroDaViagem"), QStringLiteral("Filial"),
                             false, true};
    db::NumberedField manifesto{QStringLiteral("Manifesto"), QStringLiteral("ViagemManifesto.Manifesto"),
                                QStringLiteral("Filial"), false, true};
    // The manifest number sits in rows nested under the trip, while NumeroDaViagem is on the trip
    // row itself, so this field has to be looked for in the details.
    manifesto.inDetails = true;
    // Linha is given neither a counter name nor a branch column, unlike the two numbers before it.
    return {viagem, manifesto, {QStringLiteral("Linha"), {}, {}, true}};
}

// Common base of the two writing providers, which differ only in name, nested datasets and
// screens. Numbering, stamps and the MDF-e guard set here hold for both, so a trip follows the
// same rules whichever screen writes it.
db::ProviderDef provedorDeViagem(const char *nome, QList<DetailDef> detalhes, QStringList telas)
{
    db::ProviderDef def;
    def.name = QLatin1String(nome);
    // the screens send their own trip statement (search, empty packet, one trip)
    def.allowCommandText = true;
    def.details = std::move(detalhes);
    def.numbered = numeracaoDaViagem();
    def.stamped = {{QStringLiteral("Filial"), db::StampedField::From::Branch},
                   {QStringLiteral("Usuario"), db::StampedField::From::Login}};
    def.allOrNothing = true;
    def.writeMenu = std::move(telas);
    // the MDF-e columns are written only by the MDF-e sending's methods
    def.checkWrite = recusaColunasDoMDFe;
    return def;
}

// Quotes the situation as stored, so the user sees the very text that did not allow the boarding.
QString recusaSituacao(const QString &conhecimento, const QString &situacao)
{
    return QString::fromUtf8("Conhecimento %1 Indisponível para Embarque!!! A Situação atual do CTRC é %2")
        .arg(conhecimento, situacao.trimmed());
}

// The boarding row of a bill goes "EM VIAGEM" on this manifest unless it is held elsewhere or no
// longer waits (delivered, or a situation of no meaning).
QString embarca(db::Connection &c, const Params &v)
{
    // The update at the end reuses these two by position as chave[0] and chave[1], so their order
    // matters beyond this query.
    const Params chave{pv("FilialLancamento", textoViagem(v, "FilialLancamento")), pv("Controle", textoViagem(v, "Controle"))};
    const data::DataPacket emb = c.query(sqlViagem(consulta::SituacaoDeEmbarque), chave);
    const QString conhecimento = textoViagem(v, "FilialLancamento") + u'-' + textoViagem(v, "Controle");
    // No boarding row means that the bill was not made available. disponibilizaParaEmbarque is
    // what gives such a bill its row.
    if (emb.rows.isEmpty())
        return QStringLiteral("Conhecimento %1 não esta Disponível para Embarque").arg(conhecimento);
    const auto &r = emb.rows.first();
    const auto situacao = situacaoDeEmbarque(r.value(0).toString());
    // Branch, series and number name whatever holds the bill: a manifest when it is on a trip, a
    // delivery list when it is out for delivery. The messages below depend on that reading.
    const QString filial = r.value(1).toString().trimmed(), serie = r.value(2).toString().trimmed(),
                  numero = r.value(3).toString().trimmed();
    if (situacao == SituacaoDeEmbarque::EmViagem) {
        // A bill already on this very manifest counts as boarded: empty text is returned and
        // nothing is written, so repeating the call does no harm.
        if (filial == textoViagem(v, "Filial") && serie == textoViagem(v, "Serie") && numero == textoViagem(v, "Manifesto"))
            return {};
        // This query serves the message alone. When it finds no trip the text leaves out the "da
        // Viagem" part, and the refusal stands either way.
        const data::DataPacket viagem =
            c.query(sqlViagem(consulta::EmbarqueDaViagem), chave);
        const QString numeroDaViagem = viagem.rows.isEmpty() ? QString() : viagem.rows.first().value(1).toString().trimmed();
        return QStringLiteral("Conhecimento %1 já está EM VIAGEM no Manifesto %2 %3-%4").arg(conhecimento, serie, filial, numero) +
               (numeroDaViagem.isEmpty() ? QString() : QStringLiteral(" da Viagem %1").arg(numeroDaViagem)) + ondeSeEnviaOMDFe(serie);
    }
    if (situacao == SituacaoDeEmbarque::EmEntrega)
        return QStringLiteral("Conhecimento %1 está EM ENTREGA na Relação %2 %3-%4").arg(conhecimento, serie, filial, numero);
    // Both waiting situations may board, for shipment and for delivery. Anything else, including a
    // text that situacaoDeEmbarque does not recognise, is refused with the situation quoted.
    if (situacao != SituacaoDeEmbarque::AguardandoEmbarque && situacao != SituacaoDeEmbarque::AguardandoEntrega)
        return recusaSituacao(conhecimento, r.value(0).toString());
    // another session may have taken it since it was read: only a waiting bill is taken
    const int tomados = c.exec(sqlViagem(consulta::EmbarcaNoManifesto),
                               {pv("Filial", textoViagem(v, "Filial")), pv("Serie", textoViagem(v, "Serie")),
                                pv("Numero", textoViagem(v, "Manifesto")), chave[0], chave[1]});
    // The situation was read above without a lock, so the number of rows changed is the deciding
    // test. If two sessions both read the bill as waiting, the one whose update changes no row
    // gets this refusal.
    if (tomados == 0)
        return QStringLiteral("Conhecimento %1 já foi embarcado em outro Manifesto").arg(conhecimento);
    return {};
}

// Undoes what embarca did for one bill. The manifest's branch is passed twice: as FilialAtual, the
// branch where the bill waits again, and as Filial, part of the key of the manifest it leaves.
void desembarca(db::Connection &c, const Params &v)
{
    c.exec(sqlViagem(consulta::DesembarcaDoManifesto),
           {pv("FilialAtual", textoViagem(v, "Filial")), pv("FilialLancamento", textoViagem(v, "FilialLancamento")),
            pv("Controle", textoViagem(v, "Controle")), pv("Filial", textoViagem(v, "Filial")), pv("Serie", textoViagem(v, "Serie")),
            pv("Numero", textoViagem(v, "Manifesto"))});
}

// Releases the bills of one manifest in a single statement, for the cases where the whole manifest
// or trip goes: segueManifesto, segueViagem and cancelarViagem. As in desembarca, the branch is
// both the place where the bills wait and part of the manifest's key.
void desembarcaOManifesto(db::Connection &c, const QString &filial, const QString &viagem, const QString &serie,
                          const QString &manifesto)
{
    c.exec(sqlViagem(consulta::DesembarcaOManifesto),
           {pv("FilialAtual", filial), pv("Filial", filial), pv("Serie", serie), pv("Numero", manifesto),
            pv("NumeroDaViagem", viagem)});
}

// Reads the status stored in the database and not the one in the row being written, since the row
// carries what the workstation sent. v only supplies the manifest's key.
QString codigoMDFe(db::Connection &c, const Params &v)
{
    return c.scalar(sqlViagem(consulta::CodigoMDFeDoManifesto),
                    {pv("Filial", textoViagem(v, "Filial")), pv("NumeroDaViagem", textoViagem(v, "NumeroDaViagem")),
                     pv("Serie", textoViagem(v, "Serie")), pv("Manifesto", textoViagem(v, "Manifesto"))})
        .toString();
}

QString recusaMDFe(const QString &manifesto)
{
    return QStringLiteral("Manifesto %1 com MDF-e registrado no SEFAZ não pode ser alterado, excluído nem ter seus Conhecimentos "
                          "alterados")
        .arg(manifesto);
}

// Runs for each bill row of a manifest, before the bill's boarding is touched. An MDF-e that binds
// the manifest refuses inserting, changing and deleting alike, because the registered document
// lists the bills it was sent with.
QString segueConhecimento(db::Connection &c, UpdateKind kind, Params &v, const db::ProviderWriter &w)
{
    const QString codigo = codigoMDFe(c, v);
    if (mdfeVinculaOManifesto(codigo))
        return recusaMDFe(textoViagem(v, "Manifesto"));
    // The second status test applies to inserts alone, so bills can still be taken off a manifest
    // that was cancelled before sending.
    if (kind == UpdateKind::Insert) {
        // a manifest cancelled before it was sent takes no more bills
        if (mdfeRecusaInclusao(codigo))
            return QStringLiteral("Manifesto %1 cancelado antes do Envio não recebe mais Conhecimentos")
                .arg(textoViagem(v, "Manifesto"));
        // Whatever user the row came with is replaced by the login of the session that writes.
        defineViagem(v, "Usuario", w.login);
        return embarca(c, v);
    }
    // A changed row leaves the boarding as it is; inserting and deleting are what move a bill.
    if (kind == UpdateKind::Delete)
        desembarca(c, v);
    return {};
}

// Looks after the manifest row itself: fills in a new one, protects a registered one and releases
// the bills of a deleted one. The text returned is the refusal, and empty text lets the write go
// on.
QString segueManifesto(db::Connection &c, UpdateKind kind, Params &v, const db::ProviderWriter &w)
{
    // A new manifest leaves here before the MDF-e test, which reads the status of a stored
    // manifest. The "000" is set only for the series SerieMDFe and only when no status was sent.
    if (kind == UpdateKind::Insert) {
        defineViagem(v, "Usuario", w.login);
        // a new electronic manifest waits to be sent
        if (textoViagem(v, "Serie") == QLatin1String(SerieMDFe) && textoViagem(v, "CodigoDoErroMDFe").isEmpty())
            defineViagem(v, "CodigoDoErroMDFe", QStringLiteral("000"));
        return {};
    }
    // a manifest whose MDF-e SEFAZ holds, authorised, closed or cancelled is frozen: neither
    // changed (no "997" over a registered document) nor deleted
    if (mdfeVinculaOManifesto(codigoMDFe(c, v)))
        return recusaMDFe(textoViagem(v, "Manifesto"));
    // A change that passed the freeze test needs nothing more; what follows is for deletion.
    if (kind != UpdateKind::Delete)
        return {};
    // Without this, the bills would stay "EM VIAGEM" on a manifest that no longer exists, and
    // embarca would refuse them on any other.
    desembarcaOManifesto(c, textoViagem(v, "Filial"), textoViagem(v, "NumeroDaViagem"), textoViagem(v, "Serie"),
                         textoViagem(v, "Manifesto"));
    return {};
}

// Has work to do only when a trip is deleted: it refuses the deletion or releases the bills of all
// the trip's manifests.
QString segueViagem(db::Connection &c, UpdateKind kind, Params &v)
{
    if (kind != UpdateKind::Delete)
        return {};
    const Params chave{pv("Filial", textoViagem(v, "Filial")), pv("NumeroDaViagem", textoViagem(v, "NumeroDaViagem"))};
    const data::DataPacket viagem = c.query(sqlViagem(consulta::SituacaoDaViagem), chave);
    // A filled second column means that a contract is tied to the trip, and the deletion is
    // refused with that contract in the message. A trip without a row or with a blank column goes
    // on to the MDF-e test.
    if (!viagem.rows.isEmpty() && !viagem.rows.first().value(1).toString().trimmed().isEmpty())
        return recusaViagemComContrato(viagem.rows.first().value(1).toString(), viagem.rows.first().value(2).toString());
    // Each row gives series, manifest and MDF-e status, in that order. The loops below read them
    // by position.
    const data::DataPacket manifestos = c.query(sqlViagem(consulta::ManifestosDaViagemChaves), chave);
    // Every manifest is tested before the first one is released. With a free manifest followed by
    // an authorised one, a single loop would have released the bills of the first before refusing
    // because of the second.
    for (const auto &m : manifestos.rows)
        if (mdfeVinculaOManifesto(m.value(2).toString()))
            return recusaMDFe(m.value(1).toString().trimmed());
    for (const auto &m : manifestos.rows)
        desembarcaOManifesto(c, textoViagem(v, "Filial"), textoViagem(v, "NumeroDaViagem"), m.value(0).toString().trimmed(),
                             m.value(1).toString().trimmed());
    return {};
}

} // namespace

// These screens may write through providerDeViagemNovo and are also the ones allowed to call
// CancelarViagem. Adding a screen here grants both.
QStringList telasDaViagem()
{
    return {QStringLiteral("Form_EmissaoDemanifesto"), QStringLiteral("Form_ConsultaDemanifesto")};
}

// The write right of providerDeViagem. These screens share the history, weight and availability
// methods with telasDaViagem, but not CancelarViagem.
QStringList telasDaViagemMDFe()
{
    return {QStringLiteral("Form_EmissaoDeMDFe"), QStringLiteral("Form_EnvioDeMDFe")};
}

// Serves a trip on three levels: the trip, its manifests and notes, and under each manifest its
// bills and products. The definitions are built from the inside out because a manifest's
// definition takes copies of its nested ones, so a later change to conhecimentos would not reach
// it.
db::ProviderDef providerDeViagemNovo()
{
    DetailDef conhecimentos{QStringLiteral("SQLDataSet_ViagemManifestoNCnh"), sqlViagem(consulta::ConhecimentosDoManifesto),
                            ligacaoDoManifesto(), {}};
    DetailDef produtos{QStringLiteral("SQLDataSet_ViagemManifestoPrd"), sqlViagem(consulta::ProdutosDoManifesto),
                       ligacaoDoManifesto(), {}};
    DetailDef manifestos{QStringLiteral("SQLDataSet_ViagemManifestoNovo"), sqlViagem(consulta::ManifestosDaViagem),
                         ligacaoDaViagem(), {conhecimentos, produtos}};
    DetailDef observacoes{QStringLiteral("SQLDataSet_ViagemObsNovo"), sqlViagem(consulta::ObservacoesDaViagem),
                          ligacaoDaViagem(), {}};
    return provedorDeViagem(ProviderViagemNovo, {manifestos, observacoes}, telasDaViagem());
}

// The same trip tables as providerDeViagemNovo, seen by the MDF-e screens: manifests and bills
// come from statements of their own and products are not nested. The dataset names differ too, so
// a packet from one provider does not fit the other.
db::ProviderDef providerDeViagem()
{
    DetailDef conhecimentos{QStringLiteral("SQLDataSet_ViagemManifestoCTe"), sqlViagem(consulta::ConhecimentosDoManifestoMDFe),
                            ligacaoDoManifesto(), {}};
    DetailDef manifestos{QStringLiteral("SQLDataSet_ViagemManifesto"), sqlViagem(consulta::ManifestosDaViagemMDFe),
                         ligacaoDaViagem(), {conhecimentos}};
    DetailDef observacoes{QStringLiteral("SQLDataSet_ViagemOBS"), sqlViagem(consulta::ObservacoesDaViagem), ligacaoDaViagem(),
                          {}};
    return provedorDeViagem(ProviderViagem, {manifestos, observacoes}, telasDaViagemMDFe());
}

// Serves the printing of a trip. Its statement is fixed here, it is read-only, and it gets no
// numbering, stamps or write check because nothing is stored through it.
db::ProviderDef providerDeViagemImp()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderViagemImp);
    def.sql = sqlViagem(consulta::ViagemImp);
    def.readOnly = true;
    def.details = {DetailDef{QStringLiteral("SQLDataSet_ViagemObs"), sqlViagem(consulta::ObservacoesDaViagemImp), ligacaoDaViagem(), {}}};
    using T = data::FieldType;
    // Describes the columns served, texts with their sizes first and the other types after them. A
    // null dataset name stands for the trip's own columns, and the second call describes the
    // nested notes. A column added to ViagemImp or to the notes' query should be added here as
    // well.
    def.servedShape =
        db::servedFields(nullptr,
                 {{"Filial", 2}, {"NumeroDaViagem", 8}, {"Placa", 8}, {"SegundaPlaca", 8}, {"Motorista", 20}, {"Proprietario", 20},
                  {"HoraSaida", 5}, {"HoraPrevisaoChegada", 5}, {"Conferente", 50}, {"NomeDoMotorista", 60}, {"TipoDeEndereco", 26},
                  {"Endereco", 60}, {"Numero", 40}, {"Bairro", 60}, {"Cidade", 60}, {"Uf", 2}, {"Telefone", 60}, {"Celular", 60},
                  {"Cnh", 60}, {"NomeDoProprietario", 60}, {"Arrumador", 50}, {"Lacre", 100}, {"Cep", 9}, {"Cor", 30}, {"Ano", 4},
                  {"Rg", 30}, {"CidadeVeiculo", 30}, {"Marca", 30}, {"TipoDeEnderecoProprietario", 26},
                  {"EnderecoProprietario", 60}, {"NumeroProprietario", 40}, {"CidadeProprietario", 60}, {"UfProprietario", 2},
                  {"TelefoneProprietario", 60}, {"CelularProprietario", 60}},
                 {{"Emissao", T::DateTime}, {"DataSaida", T::DateTime}, {"DataPrevisaoChegada", T::DateTime},
                  {"ValidadeDaCnh", T::DateTime}})
        + db::servedFields("SQLDataSet_ViagemObs", {{"Filial", 2}, {"NumeroDaViagem", 8}, {"Linha", 3}, {"Observacao", 120}}, {});
    return def;
}

// Serves the printing of manifests, each with its bills nested. Like providerDeViagemImp it is
// read-only and runs a fixed statement.
db::ProviderDef providerDeViagemManifestoImp()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderViagemManifestoImp);
    def.sql = sqlViagem(consulta::ManifestosImp);
    def.readOnly = true;
    def.details = {DetailDef{QStringLiteral("SQLDataSet_ViagemManifestoCImp"), sqlViagem(consulta::ConhecimentosImp),
                             ligacaoDoManifesto(), {}}};
    using T = data::FieldType;
    QList<data::FieldDef> forma = db::servedFields(nullptr, {{"Filial", 2}, {"NumeroDaViagem", 8}, {"Manifesto", 8}, {"Serie", 12}, {"Situacao", 30},
                                               {"FilialDestino", 2}},
                                     {});
    // Origin and destination have the same nine address columns, told apart by the ending:
    // "CidadeOrigem" and "CidadeDestino". The loop adds eighteen fields, so a column added to
    // campos must exist in the query for both sides.
    for (const char *lado : {"Origem", "Destino"}) {
        const QString l = QLatin1String(lado);
        const std::pair<const char *, int> campos[] = {{"Sigla", 6},   {"TipoDeEndereco", 26}, {"Endereco", 60}, {"Numero", 10},
                                                       {"Bairro", 60}, {"Cidade", 60},         {"Uf", 2},        {"Cep", 9},
                                                       {"Fone", 40}};
        for (const auto &[nome, tamanho] : campos)
            forma.append(data::FieldDef{QLatin1String(nome) + l, T::String, tamanho});
    }
    // The nested bills go after the manifest's own fields, under the dataset name given in
    // def.details. The two names have to stay equal.
    forma += db::servedFields("SQLDataSet_ViagemManifestoCImp",
                      {{"Filial", 2}, {"NumeroDaViagem", 8}, {"Serie", 12}, {"Manifesto", 8}, {"NomeDoRemente", 60},
                       {"NomeDoDestinatario", 60}, {"Cidade", 60}, {"Uf", 2}, {"FilialLancamento", 2}, {"Controle", 12},
                       {"Conhecimento", 12}, {"CifFob", 3}, {"NotaFiscal", 12}, {"Conteudo", 30}, {"Natureza", 30}, {"Especie", 30},
                       {"CnpjRedespacho", 20}, {"NomeDoRedespacho", 60}},
                      {{"ValorDaNota", T::Float}, {"Peso", T::Float}, {"Volumes", T::Integer}, {"PesoCubado", T::Float},
                       {"FreteTotal", T::Float}, {"QtdeNf", T::Integer}, {"DataDeEmissao", T::DateTime},
                       {"PrevisaoDeEntrega", T::DateTime}});
    def.servedShape = forma;
    return def;
}

db::TableRule regraDaViagem()
{
    db::TableRule regra;
    // Five tables are listed, though follow acts on three of them. The other two are here so that
    // the limit on writers covers them too.
    regra.tables = {QStringLiteral("Viagem"), QStringLiteral("ViagemObservacao"), QStringLiteral("ViagemManifesto"),
                    QStringLiteral("ViagemManifestoConhecimento"), QStringLiteral("ViagemManifestoProduto")};
    // the numbering, the boarding state and the guards live here and in the two providers
    regra.writers = {QLatin1String(ProviderViagemNovo), QLatin1String(ProviderViagem)};
    regra.follow = [](db::Connection &c, const QString &table, UpdateKind kind, Params &v,
                      const db::ProviderWriter &w) -> QString {
        // The whole name is compared, so "ViagemManifestoConhecimento" is not taken for
        // "ViagemManifesto", and the order of these tests does not matter.
        if (table.compare(QLatin1String("ViagemManifestoConhecimento"), Qt::CaseInsensitive) == 0)
            return segueConhecimento(c, kind, v, w);
        if (table.compare(QLatin1String("ViagemManifesto"), Qt::CaseInsensitive) == 0)
            return segueManifesto(c, kind, v, w);
        if (table.compare(QLatin1String("Viagem"), Qt::CaseInsensitive) == 0)
            return segueViagem(c, kind, v);
        // Notes and products move no bill and are numbered elsewhere, so their rows pass without
        // further work.
        return {};
    };
    return regra;
}

// Writes the same history text on one bill or on all bills of a trip or manifest, and returns how
// many bills got it. A filled controle decides for the single bill even when a trip is given too.
// With neither a bill nor a complete trip key, nothing is written and the result is 0.
int gerarHistorico(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &filial,
                   const QString &usuario, const QString &texto, const QString &filialViagem, const QString &numeroDaViagem,
                   const QString &manifesto, const QDateTime &agora)
{
    QList<std::pair<QString, QString>> conhecimentos;
    if (!controle.trimmed().isEmpty()) {
        const Params chave{pv("FilialLancamento", filialLancamento.trimmed()), pv("Controle", controle.trimmed())};
        // An unknown bill is left out instead of raising an error, so the result is 0.
        // gerarHistoricoCTeNovo relies on that 0 to report it.
        if (c.scalar(sqlViagem(consulta::ConhecimentoExiste), chave).toInt() > 0)
            conhecimentos.append({filialLancamento.trimmed(), controle.trimmed()});
    } else if (!filialViagem.trimmed().isEmpty() && !numeroDaViagem.trimmed().isEmpty()) {
        Params p{pv("Filial", filialViagem.trimmed()), pv("NumeroDaViagem", numeroDaViagem.trimmed())};
        const bool doManifesto = !manifesto.trimmed().isEmpty();
        if (doManifesto)
            p.append(pv("Manifesto", manifesto.trimmed()));
        // The query and its parameters are chosen by the same flag: Manifesto is in p only when
        // the statement for one manifest runs. A blank manifest takes the bills of the whole trip.
        const data::DataPacket linhas =
            c.query(sqlViagem(doManifesto ? consulta::ConhecimentosDoManifestoChaves : consulta::ConhecimentosDaViagem), p);
        for (const auto &r : linhas.rows)
            conhecimentos.append({r.value(0).toString().trimmed(), r.value(1).toString().trimmed()});
    }
    // fl is the branch that belongs to the bill's key, while filial is the acting branch recorded
    // with the entry. They can differ for a bill issued elsewhere.
    for (const auto &[fl, ctrl] : conhecimentos)
        invoices::server::RegistraHistoricoDoConhecimento(c, fl, ctrl, filial, usuario, texto, agora);
    return int(conhecimentos.size());
}

// Gives a bill its boarding row when it has none. True means that the row was created, false that
// one already existed and was left as it is. An unknown bill throws.
bool disponibilizaParaEmbarque(db::Connection &c, const QString &filialLancamento, const QString &controle,
                               const QString &filialAtual, const QString &filialDestino)
{
    const Params chave{pv("FilialLancamento", filialLancamento.trimmed()), pv("Controle", controle.trimmed())};
    if (c.scalar(sqlViagem(consulta::ConhecimentoExiste), chave).toInt() == 0)
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento não Encontrado"));
    // An existing row may say that the bill is on a trip or in delivery, so it is not replaced. A
    // second row would let the same bill look available and held at once.
    if (c.scalar(sqlViagem(consulta::TemLinhaDeEmbarque), chave).toInt() > 0)
        return false;
    // The origin is the branch in the bill's own key, while FilialAtual is the branch where the
    // bill now waits. A bill of 01 made available at 02 gets origin 01 and current branch 02.
    c.exec(sqlViagem(consulta::DisponibilizaParaEmbarque),
           {pv("FilialAtual", filialAtual.trimmed()), chave[0], chave[1], pv("FilialOrigem", filialLancamento.trimmed()),
            pv("FilialDestino", filialDestino.trimmed())});
    return true;
}

// Cancels a trip with its manifests and frees their bills. False means that there was nothing to
// cancel: an unknown trip, one already cancelled or one already received. An MDF-e in force throws
// instead. The writes run in the caller's transaction, as none is opened here.
bool cancelarViagem(db::Connection &c, const QString &filial, const QString &numeroDaViagem)
{
    const Params chave{pv("Filial", filial.trimmed()), pv("NumeroDaViagem", numeroDaViagem.trimmed())};
    const data::DataPacket viagem = c.query(sqlViagem(consulta::SituacaoDaViagem), chave);
    if (viagem.rows.isEmpty())
        return false;
    const auto situacao = situacaoDaViagem(viagem.rows.first().value(0).toString());
    if (situacao == SituacaoDaViagem::Cancelado || situacao == SituacaoDaViagem::ViagemRecebida)
        return false;
    const data::DataPacket manifestos = c.query(sqlViagem(consulta::ManifestosDaViagemChaves), chave);
    // All manifests are tested before any bill is released. The test here is mdfeEmVigor, while
    // deleting a trip uses mdfeVinculaOManifesto, so a change to one does not carry over to the
    // other.
    for (const auto &m : manifestos.rows)
        if (mdfeEmVigor(m.value(2).toString()))
            throw data::RemoteError(QStringLiteral("denied"),
                                    QString::fromUtf8(MensagemMDFeEmVigor).arg(m.value(1).toString().trimmed()));
    // Without this release the bills would still be held by manifests of a cancelled trip, and
    // embarca would refuse them everywhere else.
    for (const auto &m : manifestos.rows)
        desembarcaOManifesto(c, filial.trimmed(), numeroDaViagem.trimmed(), m.value(0).toString().trimmed(),
                             m.value(1).toString().trimmed());
    c.exec(sqlViagem(consulta::CancelaManifestos), chave);
    c.exec(sqlViagem(consulta::CancelaViagem), chave);
    return true;
}

// The answer is whether the statement changed a row. A manifest that does not exist and one that
// the statement leaves alone both give false.
bool atualizaSituacaoManifesto(db::Connection &c, const QString &filial, const QString &numeroDaViagem, const QString &serie,
                               const QString &manifesto)
{
    return c.exec(sqlViagem(consulta::MarcaManifestoImpresso),
                  {pv("Filial", filial.trimmed()), pv("NumeroDaViagem", numeroDaViagem.trimmed()), pv("Serie", serie.trimmed()),
                   pv("Manifesto", manifesto.trimmed())})
           > 0;
}

// Creates a trip and its one manifest with direct statements. These do not go through the
// provider, so the numbers, the user and the situations that a screen's write would get are set
// here. It runs in the caller's transaction and returns both new numbers.
ViagemGerada geraViagemComManifesto(db::Connection &c, const QString &filial, const QString &placa, const QString &filialDestino,
                                    const QString &usuario, const QDateTime &agora, const QString &serie)
{
    // Driver and owner come from the vehicle's record. A plate that is not found does not stop the
    // trip, which is then created with both blank.
    const data::DataPacket veiculo = c.query(sqlViagem(consulta::DonosDoVeiculo), {pv("Placa", placa.trimmed())});
    const QString motorista = veiculo.rows.isEmpty() ? QString() : veiculo.rows.first().value(0).toString().trimmed();
    const QString proprietario = veiculo.rows.isEmpty() ? QString() : veiculo.rows.first().value(1).toString().trimmed();
    const QString f = filial.trimmed();
    // the counters DataSetProvider_ViagemNovo numbers with (counterFrom "Filial"), past the
    // numbers its table already holds
    const auto numero = [&](const char *tabela, const char *coluna) {
        // For branch 01 the trip's counter is "Viagem.NumeroDaViagem.01". The first two parts must
        // stay equal to the names in numeracaoDaViagem: with different names, this path and the
        // screens would count separately and could give the same number twice.
        const QString t = QLatin1String(tabela), col = QLatin1String(coluna);
        const qint64 n = db::nextFreeNumber(c, t + u'.' + col + u'.' + f, {t, col, 8, {pv("Filial", f)}});
        // Fills with zeros to eight digits, so 123 becomes "00000123".
        return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
    };
    // The elements of a braced list are evaluated from left to right, so the trip's number is
    // always taken before the manifest's.
    ViagemGerada g{numero("Viagem", "NumeroDaViagem"), numero("ViagemManifesto", "Manifesto")};
    // The trip's issue date is stored at midnight, without the time of day. The manifest below
    // gets the full date and time from agora.
    const QDateTime emissao(agora.date(), QTime(0, 0));
    c.exec(sqlViagem(consulta::GeraViagem),
           {pv("Filial", f), pv("NumeroDaViagem", g.numeroDaViagem), pv("Placa", placa.trimmed()), pv("Motorista", motorista),
            pv("Proprietario", proprietario), pv("Emissao", emissao), pv("Situacao", texto(SituacaoDaViagem::AguardandoLiberacao)),
            pv("Usuario", usuario)});
    // Written after the trip, whose number it carries. A blank series becomes SerieOrdinaria, so
    // the manifest is not left without one.
    c.exec(sqlViagem(consulta::GeraManifesto),
           {pv("Filial", f), pv("NumeroDaViagem", g.numeroDaViagem),
            pv("Serie", serie.trimmed().isEmpty() ? QLatin1String(SerieOrdinaria) : serie.trimmed()),
            pv("Manifesto", g.manifesto), pv("FilialDestino", filialDestino.trimmed()), pv("Emissao", agora), pv("Usuario", usuario),
            // waits for its print like one made on the emission screen, so printing can mark it
            pv("Situacao", texto(SituacaoDoManifesto::AguardandoImpressao))});
    return g;
}

// Puts one stored bill on a manifest and marks its boarding. Empty text means that the bill is on
// the manifest, newly or already; any other text is the reason for the refusal, which the caller
// has to act on.
QString incluiConhecimentoNoManifesto(db::Connection &c, const QString &filial, const QString &numeroDaViagem,
                                      const QString &serie, const QString &manifesto, const QString &filialLancamento,
                                      const QString &controle, const QString &usuario)
{
    const Params linha{pv("Filial", filial.trimmed()),       pv("NumeroDaViagem", numeroDaViagem.trimmed()),
                       pv("Serie", serie.trimmed()),         pv("Manifesto", manifesto.trimmed()),
                       pv("FilialLancamento", filialLancamento.trimmed()), pv("Controle", controle.trimmed())};
    // Positions 4 and 5 of linha are the bill's branch and Controle. A parameter inserted before
    // them would shift this check and its message.
    if (c.scalar(sqlViagem(consulta::ConhecimentoExiste), {linha[4], linha[5]}).toInt() == 0)
        return QString::fromUtf8("Conhecimento %1-%2 não Cadastrado").arg(linha[4].value.toString(), linha[5].value.toString());
    // A bill that this manifest already lists is accepted without a second row, and its boarding
    // is not examined again.
    if (c.scalar(sqlViagem(consulta::JaEstaNoManifesto), linha).toInt() > 0)
        return {};
    // The boarding is claimed before the manifest row is written, so a bill held elsewhere leaves
    // no row behind. embarca finds its columns by name, which is why the same list serves here.
    const QString recusa = embarca(c, linha);
    if (!recusa.isEmpty())
        return recusa;
    // The user is added to a copy because it is needed by the insert alone; the earlier statements
    // take the key without it.
    Params insere = linha;
    insere.append(pv("Usuario", usuario));
    c.exec(sqlViagem(consulta::CopiaConhecimentoNoManifesto), insere);
    return {};
}

// The right to call AtualizaSituacaoManifesto. The emission and MDF-e screens are not in it, so
// they cannot mark a manifest as printed through that method.
QStringList telasQueMarcamImpressao()
{
    return {QStringLiteral("Form_ManifestoDeViagemImpressaoMaisNovo"), QStringLiteral("Form_GeracaoDeManifestoPorGrupo")};
}

} // namespace cv::manifests::server

namespace {

using cv::appserver::CallArgs;
using cv::appserver::CallContext;

// GerarHistoricoCTeNovo(FilialLancamento, Controle, Filial, Login, Texto, Filial da viagem,
// Serie, NumeroDaViagem, Manifesto): the user's branch and login the client sends are not
// trusted, the session's are written. Answers the number of lines written.
QVariant gerarHistoricoCTeNovo(CallContext &ctx, CallArgs &a)
{
    // Argument 6, the series, is not passed on: manifest numbers do not repeat within a branch
    // whatever the series, so branch, trip and manifest number are enough to find the bills.
    const cv::appserver::UserIdentity u = ctx.session().user();
    const int linhas = cv::manifests::server::gerarHistorico(ctx.db(), a.text(0), a.text(1), u.branch, u.login, a.text(4), a.text(5),
                                                             a.text(7), a.text(8), ctx.clock().now());
    // a bill named but not found is an error the caller sees, not a line silently lost
    if (linhas == 0 && !a.text(1).trimmed().isEmpty())
        throw cv::data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento de Transporte não Cadastrado..."));
    // A 0 gets this far only when no bill was named, as with a trip that has no bills, and it is
    // not treated as an error.
    return linhas;
}

// CancelarViagem(Filial, NumeroDaViagem[, Login]): the login, when sent, is not used: the
// session's user is the one who acts.
QVariant cancelarViagemRemoto(CallContext &ctx, CallArgs &a)
{
    // An unknown, cancelled or received trip reaches the client as false, while a manifest with an
    // MDF-e in force arrives as a RemoteError carrying the message to show.
    return cv::manifests::server::cancelarViagem(ctx.db(), a.text(0), a.text(1));
}

// AlteraPesoDoConhecimento(FilialLancamento, Controle, Peso, PesoCubado): the weight correction
// of the manifest screens; true when the bill was found and changed.
QVariant alteraPesoDoConhecimento(CallContext &ctx, CallArgs &a)
{
    using cv::data::Param;
    return ctx.db().exec(QString::fromUtf8(cv::manifests::consulta::AlteraPeso),
                         {Param{QStringLiteral("Peso"), a.value(2).toDouble(), cv::data::FieldType::Float},
                          Param{QStringLiteral("PesoCubado"), a.value(3).toDouble(), cv::data::FieldType::Float},
                          Param{QStringLiteral("FilialLancamento"), a.text(0).trimmed()},
                          Param{QStringLiteral("Controle"), a.text(1).trimmed()}}) > 0;
}

// DisponibilizaConhecimento(FilialLancamento, Controle, FilialDestino): a bill with no boarding
// row waits again at the session's branch for the manifest's destination; false when it already
// had a row (the caller reads it again and sees where it is).
QVariant disponibilizaConhecimento(CallContext &ctx, CallArgs &a)
{
    // The current branch comes from the session and not from the arguments, so a user can make a
    // bill wait only at their own branch.
    return cv::manifests::server::disponibilizaParaEmbarque(ctx.db(), a.text(0), a.text(1), ctx.session().user().branch,
                                                            a.text(2));
}

// AtualizaSituacaoManifesto(Filial, NumeroDaViagem, Serie, Manifesto): the manifest of any
// branch the caller lists; true only when this call marked it printed.
QVariant atualizaSituacaoManifestoRemoto(CallContext &ctx, CallArgs &a)
{
    return cv::manifests::server::atualizaSituacaoManifesto(ctx.db(), a.text(0), a.text(1), a.text(2), a.text(3));
}

// Registers the remote methods first, as they need no database service at this point, and then the
// providers, the table rule and the menu. Each provider goes under the identity its clients
// connect to, so moving one to another identity hides it from them.
void registraServidorViagem(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    using namespace cv::manifests::server;
    using cv::appserver::MethodRight;
    const QString operacional = QLatin1String(cv::remote::identity::Operacional.progId);
    const QString licenca = QLatin1String(cv::remote::identity::Licenca.progId);
    QStringList todas = telasDaViagem() + telasDaViagemMDFe();
    // the CT-e batch screen writes its returns' history through the same method
    const QStringList doHistorico = todas + QStringList{QStringLiteral("Form_CTe")};
    server.methods().add(operacional, QStringLiteral("GerarHistoricoCTeNovo"), MethodRight::menu(doHistorico), gerarHistoricoCTeNovo);
    server.methods().add(operacional, QStringLiteral("CancelarViagem"), MethodRight::menu(telasDaViagem()), cancelarViagemRemoto);
    server.methods().add(operacional, QStringLiteral("AlteraPesoDoConhecimento"), MethodRight::menu(todas),
                         alteraPesoDoConhecimento);
    server.methods().add(operacional, QStringLiteral("DisponibilizaConhecimento"), MethodRight::menu(todas),
                         disponibilizaConhecimento);
    server.methods().add(operacional, QStringLiteral("AtualizaSituacaoManifesto"), MethodRight::menu(telasQueMarcamImpressao()),
                         atualizaSituacaoManifestoRemoto);
    // Stands before the database test, so the print marking is registered together with the other
    // methods even when there is no database service.
    registraMarcacaoDaImpressao(server);
    if (!database)
        return;
    database->providers(operacional).add(providerDeViagemNovo());
    // The MDF-e provider is under the licence identity, unlike providerDeViagemNovo, although both
    // write the same tables and are the two writers that regraDaViagem names.
    database->providers(licenca).add(providerDeViagem());
    const QString cadastro = QLatin1String(cv::remote::identity::OperacionalCadastro.progId);
    database->providers(cadastro).add(providerDeViagemImp());
    database->providers(cadastro).add(providerDeViagemManifestoImp());
    database->addTableRule(regraDaViagem());
    auto c = database->database().acquire();
    // The menu rows are seeded as one unit: if one fails, the commit is not reached and none of
    // them stays.
    cv::db::Transaction tx(*c);
    // The second value of each row is its parent entry. 1220 is the group that the other rows here
    // hang from, and the romaneio module hangs its entries 1570 and 1571 from it too, so that
    // number must not change here alone.
    cv::registers::server::SemeiaMenuOperacional(*c, {
        {"1220", "0000", "Viagens e Manifestos", "122", ""},
        {"1221", "1220", "Emissão de Manifesto de Viagem", "122.001", "Form_EmissaoDemanifesto"},
        {"1390", "1220", "Emissão de MDF-e", "122.002", "Form_EmissaoDeMDFe"},
        {"1530", "1220", "Consulta Manifesto de Viagem", "122.003", "Form_ConsultaDemanifesto"},
        {"1531", "1220", "Impressao de Manifesto de Viagem", "122.004", "Form_ManifestoDeViagemImpressaoMaisNovo"},
    });
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(manifests, registraServidorViagem)
