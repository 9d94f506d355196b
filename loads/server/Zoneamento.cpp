/*
 * Zones bills again, records sectors chosen by hand, builds sectors from the Geomapas street
 * table, and seeds the sectors and menu entries this needs. Both bill paths first load the bill
 * through conhecimentoParaZonear, which refuses it before anything is written, and then store the
 * key through gravaSetorDoConhecimento. The remote handlers unpack the arguments, add the
 * session's branch for the bill methods and call these functions; refusals travel as RemoteError.
 * registraZoneamento publishes the methods and, when there is a database, adds the rule that
 * completes inserted bills and then runs the seeding.
 */
#include "loads/server/Zoneamento.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/DadoDaInstalacao.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "loads/server/Setorizar.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::loads::server {

using data::Param;
using data::Params;
using data::RemoteError;

namespace {

Param pz(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

// Turns a typed number into the six-digit form used for sector codes: " 101 " gives 000101. Text
// that is not a plain non-negative number, such as 12A or -5, gives an empty string. Six is a
// minimum width, so 1234567 keeps its seven digits.
QString seisDigitos(const QString &texto)
{
    const QString t = texto.trimmed();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    // toLongLong accepts a leading plus, so that sign has to be refused separately.
    if (t.isEmpty() || !ok || n < 0 || t.startsWith(u'+'))
        return {};
    return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
}

// Padded to ten digits as in garanteSetorNaoDefinido, so that text order stays numeric order. Both
// draw sector keys from the counter ChaveDoSetor.
QString novaChave(db::Connection &c, const char *contador, const char *tabela, const char *coluna)
{
    const qint64 n = db::nextFreeNumber(c, QLatin1String(contador), {QLatin1String(tabela), QLatin1String(coluna), 10});
    return QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0'));
}

// The field order follows the first seven columns of the select in conhecimentoParaZonear, which
// fills them by position.
struct ConhecimentoParaZonear {
    QString filialOrigem, localDeEntrega, cnpjDestinatario, cepParaSetorizar, setorDoCliente, cnpjRemetente, cepDoDestinatario;
};

// The bill as the zoning reads it, once it is known to be the session branch's and not cancelled.
ConhecimentoParaZonear conhecimentoParaZonear(db::Connection &c, const QString &filialDaSessao, const QString &filialLancamento,
                                              const QString &controle)
{
    // The left joins keep a bill whose recipient is not registered or that has no
    // ConhecimentoAEmbarcar row; the joined columns are then null and read as empty.
    const auto linhas =
        c.query(QStringLiteral("Select Cnh.FilialOrigem, Cnh.LocalDeEntrega, Cnh.CnpjDestinatario, Cnh.CepParaSetorizar, Cnh.SetorDoCliente, "
                               "Cnh.CnpjRemetente, Dest.Cep, Cnh.SituacaoDaImpressaoDoCtrc, CaEmb.FilialAtual From CONHECIMENTO Cnh "
                               "Left Join CLIENTE Dest on (Cnh.CnpjDestinatario=Dest.Cnpj) "
                               "Left Join ConhecimentoAEmbarcar CaEmb on (Cnh.FilialLancamento=CaEmb.FilialLancamento and Cnh.Controle=CaEmb.Controle) "
                               "where Cnh.FilialLancamento=:FilialLancamento and Cnh.Controle=:Controle"),
                {pz("FilialLancamento", filialLancamento.trimmed()), pz("Controle", controle.trimmed())})
            .rows;
    if (linhas.isEmpty())
        throw RemoteError(QStringLiteral("denied"), QString::fromUtf8("Conhecimento não encontrado"));
    const auto &l = linhas.first();
    const QString sessao = filialDaSessao.trimmed();
    // Two branches may qualify: the one that entered the bill and the one in FilialAtual. A bill
    // entered at 01 with FilialAtual 02 is open to both and refused to 03.
    if (filialLancamento.trimmed() != sessao && l.value(8).toString().trimmed() != sessao)
        throw RemoteError(QStringLiteral("denied"), QString::fromUtf8("Conhecimento de outra Filial"));
    if (l.value(7).toString().trimmed() == QLatin1String("CANCELADO"))
        throw RemoteError(QStringLiteral("denied"), QString::fromUtf8("Conhecimento Cancelado"));
    // Columns 7 and 8 serve just the checks above and are left out.
    return {l.value(0).toString(), l.value(1).toString(), l.value(2).toString(), l.value(3).toString(),
            l.value(4).toString(), l.value(5).toString(), l.value(6).toString()};
}

// Tells whether the sender is on the installation's list of shippers whose sector code is ignored.
// The list holds CNPJs separated by semicolons, compared as text after trimming, so their
// punctuation must be the same as on the bill.
bool semSetorDoCliente(db::Connection &c, const QString &cnpjRemetente)
{
    const QString remetente = cnpjRemetente.trimmed();
    if (remetente.isEmpty())
        return false;
    const QStringList lista = db::dadoDaInstalacao(c, QLatin1String(RegraZoneamentoSemSetorDoCliente)).split(u';', Qt::SkipEmptyParts);
    for (const QString &cnpj : lista)
        if (cnpj.trimmed() == remetente)
            return true;
    return false;
}

// The sector of a natural key, made with a key from the server's numbering when absent
// (`criado` tells which).
QString garanteSetor(db::Connection &c, const QVariant &tipo, const QVariant &cidade, const QVariant &codigo, const QVariant &bairro,
                     const QVariant &filial, const QVariant &destino, bool &criado)
{
    // All three parts must have a value: in SQL an equality with null never holds, so the lookup
    // would miss and a new sector would be made at each call.
    const Params natural{pz("Tipo", tipo), pz("Cidade", cidade), pz("Codigo", codigo)};
    QString chave = c.scalar(QStringLiteral("Select ChaveDoSetor From SETOR where TipoDeSetor=:Tipo and CodigoDaCidade=:Cidade and "
                                            "CodigoDoSetor=:Codigo"),
                             natural)
                        .toString();
    // An existing sector is returned as it stands; the name, owner and destination arguments are
    // used only for a new one.
    criado = chave.isEmpty();
    if (criado) {
        chave = novaChave(c, "ChaveDoSetor", "SETOR", "ChaveDoSetor");
        c.exec(QStringLiteral("Insert Into SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro, Filial, FilialDestino) "
                              "Values (:Chave, :Tipo, :Cidade, :Codigo, :Bairro, :Filial, :Destino)"),
               Params(natural) << pz("Chave", chave) << pz("Bairro", bairro) << pz("Filial", filial) << pz("Destino", destino));
    }
    return chave;
}

// Empty both for an unknown key and for a sector without a name.
QString bairroDoSetor(db::Connection &c, const QString &chave)
{
    return c.scalar(QStringLiteral("Select Bairro from SETOR where ChaveDoSetor=:P0"), {pz("P0", chave.trimmed())}).toString().trimmed();
}

} // namespace

// In the newer variant a zero code means no code, so setorizar skips the shipper's step; the older
// one keeps 000000 and searches for it like any other. A code that is not a number is empty in
// both.
QString codigoDoSetorDoCliente(const QString &setorDoCliente, VarianteDoZoneamento variante)
{
    const QString codigo = seisDigitos(setorDoCliente);
    if (variante == VarianteDoZoneamento::Nova && codigo == QLatin1String("000000"))
        return {};
    return codigo;
}

// The bill's own postal code comes first, but only when it has exactly eight characters; otherwise
// the recipient's registered code is reduced to its digits, 13015-001 giving 13015001. A result
// shorter than eight digits makes setorizar skip the ranges.
QString cepParaZonear(const QString &cepParaSetorizar, const QString &cepDoDestinatario)
{
    if (cepParaSetorizar.trimmed().size() == 8)
        return cepParaSetorizar.left(8);
    // the register keeps the code as typed ("13015-001"): its first 8 characters would cut a digit
    QString digitos;
    for (QChar ch : cepDoDestinatario)
        if (ch.isDigit())
            digitos += ch;
    return digitos.left(8);
}

// Automatic zoning. When only the undefined sector fits, the bill keeps the sector columns it had,
// and the result still carries that sector's key and name for the caller to show.
SetorDoConhecimento setorizaConhecimento(db::Connection &c, const QString &filialDaSessao, const QString &filialLancamento,
                                         const QString &controle, VarianteDoZoneamento variante)
{
    const ConhecimentoParaZonear cnh = conhecimentoParaZonear(c, filialDaSessao, filialLancamento, controle);
    // A listed shipper's code is dropped before zoning, so setorizar goes from the recipient's
    // fixed sector straight to the postal code.
    const QString codigo = semSetorDoCliente(c, cnh.cnpjRemetente) ? QString() : codigoDoSetorDoCliente(cnh.setorDoCliente, variante);
    SetorDoConhecimento r;
    // Zoned for the bill's FilialOrigem, which may differ from the session's branch that was
    // checked above.
    r.chave = setorizar(c, {cnh.filialOrigem, cnh.localDeEntrega, cnh.cnpjDestinatario,
                            cepParaZonear(cnh.cepParaSetorizar, cnh.cepDoDestinatario), codigo})
                  .left(10);
    r.bairro = bairroDoSetor(c, r.chave);
    // a key without a sector row counts as placed, as the screens always took it
    if (r.bairro != QLatin1String(SetorNaoDefinido)) {
        gravaSetorDoConhecimento(c, filialLancamento, controle, r.chave);
        r.gravado = true;
    }
    return r;
}

// Manual choice. The sector also becomes the recipient's fixed one, which setorizar looks at
// first, so later zonings for the same recipient follow it wherever the sector is offered to the
// branch.
void atribuiSetorAoConhecimento(db::Connection &c, const QString &filialDaSessao, const QString &filialLancamento, const QString &controle,
                                const QString &chaveDoSetor, VarianteDoZoneamento variante, const std::function<void()> &depoisDaExclusao)
{
    const ConhecimentoParaZonear cnh = conhecimentoParaZonear(c, filialDaSessao, filialLancamento, controle);
    const QString chave = chaveDoSetor.trimmed();
    // Checked before the transaction opens, so a refused key leaves both tables untouched.
    if (chave.isEmpty() || c.scalar(QStringLiteral("Select ChaveDoSetor from SETOR where ChaveDoSetor=:P0"), {pz("P0", chave)}).isNull())
        throw RemoteError(QStringLiteral("denied"), QString::fromUtf8("Setor não encontrado"));
    db::Transaction tx(c);
    gravaSetorDoConhecimento(c, filialLancamento, controle, chave);
    const QString destinatario = cnh.cnpjDestinatario.trimmed();
    // A bill without a recipient gets the sector, but there is no one to fix it to.
    if (!destinatario.isEmpty()) {
        // Every earlier row goes, because setorizar takes the lowest key among them: with
        // 0000000005 left beside a chosen 0000000009, the old one would win.
        c.exec(QStringLiteral("Delete From SetorCliente where Cnpj=:P0"), {pz("P0", destinatario)});
        // Runs inside the transaction, between the delete and the insert; an exception from it
        // skips the commit.
        if (depoisDaExclusao)
            depoisDaExclusao();
        if (variante == VarianteDoZoneamento::Nova)
            c.exec(QStringLiteral("Insert Into SetorCliente (Cnpj, ChaveDoSetor, SetorEspecial) Values (:P0, :P1, 'NAO')"),
                   {pz("P0", destinatario), pz("P1", chave)});
        else
            c.exec(QStringLiteral("Insert Into SetorCliente (Cnpj, ChaveDoSetor) Values (:P0, :P1)"), {pz("P0", destinatario), pz("P1", chave)});
    }
    tx.commit();
}

// The number stands at the start of RefGeo, in three digits or in two: 045A1203 gives 000045,
// while 12-77031 fails on "12-" and is read again as 12, giving 000012. Empty when neither reading
// is a number.
QString numeroDoSetorGeomapas(const QString &refGeo)
{
    const QString tres = seisDigitos(refGeo.left(3));
    return tres.isEmpty() ? seisDigitos(refGeo.left(2)) : tres;
}

// Handles one chunk of streets in postal-code order; the transaction is the caller's. With SAO
// PAULO registered, a first run over the five demo streets makes three sectors (000123, 000045,
// 000012) and five ranges, since streets with the same city and number share a sector. A second
// run adds none.
GeracaoGeomapas gerarSetoresGeomapas(db::Connection &c, const QString &primeiroCep, int quantidade)
{
    GeracaoGeomapas r;
    // One row more than the chunk is read, to learn where the next chunk starts. The quantity is
    // held between 1 and 5000 here and again in the loop, and the two bounds must agree.
    const auto ruas = c.query(QStringLiteral("Select Cep, RefGeo, Municipio, Nome From LOGRA where Cep>=:Cep Order By Cep LIMIT %1")
                                  .arg(qBound(1, quantidade, 5000) + 1),
                              {pz("Cep", primeiroCep.trimmed())})
                          .rows;
    for (qsizetype i = 0; i < ruas.size(); ++i) {
        const auto &rua = ruas[i];
        // Reached only when the extra row exists. If the streets run out earlier, proximoCep stays
        // empty, which marks the end.
        if (i == qBound(1, quantidade, 5000)) {
            r.proximoCep = rua.value(0).toString().trimmed();
            break;
        }
        // Counted before the checks, so a street without a postal code is included.
        ++r.processados;
        const QString cep = rua.value(0).toString().trimmed();
        if (cep.isEmpty())
            continue;
        const QString numero = numeroDoSetorGeomapas(rua.value(1).toString());
        if (numero.isEmpty())
            throw RemoteError(QStringLiteral("denied"), QString::fromUtf8("Erro na geração do numero do setor\r%1 - %2")
                                                            .arg(cep, rua.value(3).toString().trimmed()));
        const QString municipio = rua.value(2).toString().trimmed();
        // The municipality is matched by name against the cities of SP. A spelling unknown to the
        // register stops the chunk; renomeiaMunicipioGeomapas can bring the streets into line with
        // it.
        const QString cidade = c.scalar(QStringLiteral("Select CodigoDaCidade From CIDADE where Uf=:P0 and Cidade=:P1"),
                                        {pz("P0", QStringLiteral("SP")), pz("P1", municipio)})
                                   .toString();
        if (cidade.isEmpty())
            throw RemoteError(QStringLiteral("denied"), QString::fromUtf8("Cidade não Cadastrada: ") + municipio);
        const Params natural{pz("Tipo", QStringLiteral("GEO")), pz("Cidade", cidade), pz("Codigo", numero)};
        // a Geomapas sector is named by its number
        bool criado = false;
        // With no owning branch, the sector passes the owner test in setorizar for any branch.
        const QString chave = garanteSetor(c, QStringLiteral("GEO"), cidade, numero, numero, QVariant(), QVariant(), criado);
        r.setores += criado ? 1 : 0;
        // Each range made here covers one postal code, with equal start and end. The check lets a
        // chunk be repeated without doubling them.
        if (c.scalar(QStringLiteral("Select 1 From SETORCEP where ChaveDoSetor=:Chave and CepInicial=:Cep"), {pz("Chave", chave), pz("Cep", cep)})
                .isNull()) {
            c.exec(QStringLiteral("Insert Into SETORCEP (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, CepInicial, CepFinal) "
                                  "Values (:Chave, :Tipo, :Cidade, :Codigo, :Cep, :Cep)"),
                   Params(natural) << pz("Chave", chave) << pz("Cep", cep));
            ++r.faixas;
        }
    }
    return r;
}

// The new name must pass the same city lookup that gerarSetoresGeomapas makes, so the renamed
// streets get past it there. Returns the number of streets changed.
qint64 renomeiaMunicipioGeomapas(db::Connection &c, const QString &antigo, const QString &novo)
{
    const QString nome = novo.trimmed();
    if (nome.isEmpty() || c.scalar(QStringLiteral("Select CodigoDaCidade From CIDADE where Uf=:P0 and Cidade=:P1"),
                                   {pz("P0", QStringLiteral("SP")), pz("P1", nome)})
                              .isNull())
        throw RemoteError(QStringLiteral("denied"), QString::fromUtf8("Cidade não Cadastrada: ") + nome);
    return c.exec(QStringLiteral("Update LOGRA Set Municipio=:P0 where Municipio=:P1"), {pz("P0", nome), pz("P1", antigo.trimmed())});
}

// Brings a bill's row in line with its ChaveDoSetor before it is written. Without a key the row
// stays as it came; with one, older zoning columns already in the row are overwritten and absent
// ones are added, nulls included.
void completaSetorDoConhecimento(db::Connection &c, Params &valores)
{
    QVariant chave, destino;
    for (const Param &v : valores) {
        if (v.name.compare(QLatin1String("ChaveDoSetor"), Qt::CaseInsensitive) == 0)
            chave = v.value;
        else if (v.name.compare(QLatin1String("FilialDestino"), Qt::CaseInsensitive) == 0)
            destino = v.value;
    }
    if (chave.toString().trimmed().isEmpty())
        return;
    const Params colunas = colunasDoSetorNoConhecimento(c, chave.toString(), destino.toString());
    for (const Param &col : colunas) {
        bool achou = false;
        for (Param &v : valores)
            if (v.name.compare(col.name, Qt::CaseInsensitive) == 0) {
                v.value = col.value;
                achou = true;
            }
        // Appended only after the inner loop has ended, since growing the list can invalidate its
        // iterators.
        if (!achou)
            valores.append(col);
    }
}

namespace {

// Only 1 selects the newer variant; any other number falls to the older.
VarianteDoZoneamento varianteDe(const appserver::CallArgs &a, int i)
{
    return a.integer(i) == 1 ? VarianteDoZoneamento::Nova : VarianteDoZoneamento::Antiga;
}

// SetorizaConhecimento(FilialLancamento, Controle, Variante 0 older / 1 newer): the bill of the
// session's branch, not cancelled, zoned again with its FilialOrigem; its key stored unless the
// answer is "SETOR NAO DEFINIDO". Answers the key (10 characters) followed by the sector's name,
// as Setorizar answers a text whose first 10 characters are the key. Only the sector columns
// change, whatever the bill's print or CT-e state: they are no fiscal field.
QVariant setorizaConhecimentoRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The branch comes from the session and not from the arguments, because conhecimentoParaZonear
    // judges access to the bill by it.
    const SetorDoConhecimento r =
        setorizaConhecimento(ctx.db(), ctx.session().user().branch, a.text(0), a.text(1), varianteDe(a, 2));
    // The padding keeps the name starting after ten characters even when the key is shorter or
    // empty: 0000000042 and CENTRO CAMPINAS give 0000000042CENTRO CAMPINAS.
    return r.chave.leftJustified(10) + r.bairro;
}

// AtribuiSetorAoConhecimento(FilialLancamento, Controle, ChaveDoSetor, Variante): the bill's
// key, the recipient's rows of SetorCliente deleted and the chosen sector recorded, in the
// call's one transaction, so a failure never leaves the recipient without his fixed sector.
QVariant atribuiSetorRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // A refusal leaves as an exception, so true is the only answer.
    atribuiSetorAoConhecimento(ctx.db(), ctx.session().user().branch, a.text(0), a.text(1), a.text(2), varianteDe(a, 3));
    return true;
}

// RenomeiaMunicipioGeomapas(Antigo, Novo): the streets renamed to a registered SP city.
QVariant renomeiaMunicipioRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return renomeiaMunicipioGeomapas(ctx.db(), a.text(0), a.text(1));
}

// GerarSetoresGeomapas(PrimeiroCep, Quantidade): one chunk in one transaction, so a stop keeps
// the chunks before it. Answers "next postal code;processed;sectors;ranges" (the postal code
// empty when the file is done).
QVariant gerarSetoresGeomapasRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The first field of the answer serves as the PrimeiroCep of the next call. Two demo streets
    // from a blank start, on a first run, answer 01310100;2;1;2: both fall in sector 000123, each
    // with its own range.
    const GeracaoGeomapas r = gerarSetoresGeomapas(ctx.db(), a.text(0), int(a.integer(1)));
    return QStringLiteral("%1;%2;%3;%4").arg(r.proximoCep).arg(r.processados).arg(r.setores).arg(r.faixas);
}

// The heading 2100 opens no form, hence its empty last value; the entries below it carry 2100 as
// their second value.
void semeiaMenuDeSetores(db::Connection &c)
{
    db::Transaction tx(c);
    registers::server::SemeiaMenuOperacional(c, {
        {"2100", "0000", "Setores e Zoneamento", "210", ""},
        {"2101", "2100", "Consulta de Setores", "210.001", "Form_ConsultaDeSetor"},
        {"2102", "2100", "Consulta de Setor para Zoneamento", "210.002", "Form_ConsultaZona"},
        {"2103", "2100", "Notas sem Setor (Roteirizar Novamente)", "210.003", "Form_RoteirizarNovamente"},
        {"2104", "2100", "Notas sem Setor", "210.004", "Form_SetorizarNotas"},
        {"2105", "2100", "Consulta Cadastro Geomapas", "210.005", "Form_Geomapas"},
        {"2106", "2100", "Gerar Setor do Geomapas", "210.006", "Form_GeomapasSetor"},
        {"2107", "2100", "Relatório de Setores", "210.007", "Form_OperacionalRelatorio01"},
        {"2108", "2100", "Relatório de Setores (Bairro, Geomapas e Clientes)", "210.008", "Form_RelatorioDeSetoresNovo"},
    });
    tx.commit();
}

} // namespace

// Each step looks before it inserts, so running this at every start adds nothing twice.
void semeiaSetores(db::Connection &c)
{
    db::Transaction tx(c);
    garanteSetorNaoDefinido(c);
    if (!db::isDemoDatabase(c)) {
        // The undefined sector is needed outside the demo too, so it has to be committed before
        // this early return.
        tx.commit();
        return;
    }
    // A null pointer stands for a column left null, such as the owner of a sector offered to every
    // branch, or for a sector without a postal-code range.
    struct SetorDaDemo {
        const char *filial, *destino, *tipo, *cidade, *codigo, *bairro, *cepInicial, *cepFinal;
    };
    // São Paulo's neighbourhoods are branch 01's own; Campinas is offered to every branch and
    // delivered by 02, so bills entered at 01 for Campinas fall in it.
    const SetorDaDemo setores[] = {
        {"01", "01", "BAI", "000001", "000101", "CENTRO SAO PAULO", "01000000", "01599999"},
        {"01", "01", "BAI", "000001", "000102", "ZONA LESTE SAO PAULO", "03000000", "03999999"},
        {nullptr, "02", "BAI", "000002", "000201", "CENTRO CAMPINAS", "13000000", "13099999"},
        {nullptr, "02", "BAI", "000002", "000202", "CAMPINAS NORTE", "13100000", "13139999"},
        {"01", "01", "CLI", "000001", "000901", "DISTRIBUIDORA CENTRO", nullptr, nullptr},
    };
    auto txt = [](const char *s) { return s ? QVariant(QString::fromUtf8(s)) : QVariant(); };
    // Keys come from the numbering and can differ between databases, so the demo groups refer to
    // sectors by code. The codes must stay unique in the table above, or a later sector would
    // replace an earlier one here.
    QHash<QString, QString> chaves;
    for (const SetorDaDemo &s : setores) {
        bool criado = false;
        const QString chave = garanteSetor(c, txt(s.tipo), txt(s.cidade), txt(s.codigo), txt(s.bairro), txt(s.filial), txt(s.destino), criado);
        // Ranges go in only with a sector made just now; for one that already existed they would
        // be inserted again at each start.
        if (criado && s.cepInicial)
            c.exec(QStringLiteral("Insert Into SETORCEP (ChaveDoSetor, CepInicial, CepFinal) Values (:Chave, :Ini, :Fim)"),
                   {pz("Chave", chave), pz("Ini", txt(s.cepInicial)), pz("Fim", txt(s.cepFinal))});
        chaves.insert(QString::fromUtf8(s.codigo), chave);
    }
    struct GrupoDaDemo {
        const char *filial, *ordem, *nome;
        std::initializer_list<const char *> setores;
    };
    // Each group belongs to the branch that delivers its sectors. A bill for Campinas entered at
    // 01 with FilialDestino 02 thus finds ROTA CAMPINAS, since colunasDoSetorNoConhecimento looks
    // the group up by destination.
    const GrupoDaDemo grupos[] = {{"01", "001", "ROTA SAO PAULO", {"000101", "000102", "000901"}},
                                  {"02", "001", "ROTA CAMPINAS", {"000201", "000202"}}};
    for (const GrupoDaDemo &g : grupos) {
        QString chave = c.scalar(QStringLiteral("Select ChaveDoGrupo From Grupo where Filial=:F and NomeDoGrupo=:N"),
                                 {pz("F", txt(g.filial)), pz("N", txt(g.nome))})
                            .toString();
        if (chave.isEmpty()) {
            chave = novaChave(c, "Grupo", "Grupo", "ChaveDoGrupo");
            c.exec(QStringLiteral("Insert Into Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) Values (:K, :F, :O, :N)"),
                   {pz("K", chave), pz("F", txt(g.filial)), pz("O", txt(g.ordem)), pz("N", txt(g.nome))});
        }
        // The position advances for rows already present too, so 000901 is given 3 whether or not
        // the two before it were inserted.
        int ordem = 0;
        for (const char *codigo : g.setores)
            db::insertIfMissing(c, QStringLiteral("GrupoSetor"), {QStringLiteral("Filial"), QStringLiteral("ChaveDoSetor")},
                                {QStringLiteral("Filial"), QStringLiteral("ChaveDoGrupo"), QStringLiteral("ChaveDoSetor"),
                                 QStringLiteral("OrdemDoSetor")},
                                {txt(g.filial), chave, chaves.value(QString::fromUtf8(codigo)), ++ordem});
    }
    // a special client kept in its own sector by hand
    db::insertIfMissing(c, QStringLiteral("SetorCliente"), {QStringLiteral("Cnpj")},
                        {QStringLiteral("Cnpj"), QStringLiteral("ChaveDoSetor"), QStringLiteral("SetorEspecial")},
                        {QStringLiteral("45.789.123/0001-91"), chaves.value(QStringLiteral("000901")), QStringLiteral("SIM")});
    struct RuaDaDemo {
        const char *cep, *tipo, *nome, *refGeo, *regiao, *macro, *distrito;
    };
    // The RefGeo values cover both forms numeroDoSetorGeomapas reads, with three leading digits
    // and with two.
    const RuaDaDemo ruas[] = {
        {"01001000", "PCA", "DA SE", "123A0101", "CENTRO", "CENTRO", "SE"},
        {"01002000", "R", "DIREITA", "123B0204", "CENTRO", "CENTRO", "SE"},
        {"01310100", "AV", "PAULISTA", "045A1203", "CENTRO-SUL", "CENTRO", "BELA VISTA"},
        {"01311000", "AV", "PAULISTA", "045C0911", "CENTRO-SUL", "CENTRO", "BELA VISTA"},
        {"03010000", "R", "DA MOOCA", "12-77031", "LESTE", "LESTE 1", "MOOCA"},
    };
    for (const RuaDaDemo &r : ruas)
        db::insertIfMissing(c, QStringLiteral("LOGRA"), {QStringLiteral("Cep")},
                            {QStringLiteral("Cep"), QStringLiteral("Tipo"), QStringLiteral("Nome"), QStringLiteral("RefGeo"),
                             QStringLiteral("Municipio"), QStringLiteral("Regiao"), QStringLiteral("MACROZONA"), QStringLiteral("DISTRITO")},
                            {txt(r.cep), txt(r.tipo), txt(r.nome), txt(r.refGeo), QStringLiteral("SAO PAULO"), txt(r.regiao),
                             txt(r.macro), txt(r.distrito)});
    tx.commit();
}

// The methods are registered even without a database; just the table rule and the seeding need
// one.
void registraZoneamento(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    const auto zoneamento = MethodRight::menu({QLatin1String(TelaRoteirizarNovamente), QLatin1String(TelaSetorizarNotas)});
    server.methods().add(operacional, QStringLiteral("SetorizaConhecimento"), zoneamento, setorizaConhecimentoRemoto);
    server.methods().add(operacional, QStringLiteral("AtribuiSetorAoConhecimento"), zoneamento, atribuiSetorRemoto);
    const auto geomapas = MethodRight::menu({QLatin1String(TelaGeomapasSetor)});
    server.methods().add(operacional, QStringLiteral("RenomeiaMunicipioGeomapas"), geomapas, renomeiaMunicipioRemoto);
    server.methods().add(operacional, QStringLiteral("GerarSetoresGeomapas"), geomapas, gerarSetoresGeomapasRemoto);
    if (!database)
        return;
    // a bill a provider inserts with its sector carries the older zoning columns the group
    // romaneio reads; the rule only completes the row and widens no access
    db::TableRule setorDoConhecimento;
    setorDoConhecimento.tables = {QStringLiteral("CONHECIMENTO")};
    // Limited to inserts: the sector changes made by the zoning methods go through
    // gravaSetorDoConhecimento, which writes the older columns itself.
    setorDoConhecimento.follow = [](db::Connection &c, const QString &, data::UpdateKind kind, Params &valores,
                                    const db::ProviderWriter &) {
        if (kind == data::UpdateKind::Insert)
            completaSetorDoConhecimento(c, valores);
        return QString();
    };
    database->addTableRule(std::move(setorDoConhecimento));
    // The sectors are committed before the menu is seeded, so a failure in the menu does not undo
    // them.
    auto c = database->database().acquire();
    semeiaSetores(*c);
    semeiaMenuDeSetores(*c);
}

} // namespace cv::loads::server

namespace {

// Setorizar registers without the database pointer; the zoning part receives it and accepts null.
void registraServidorDeCargas(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    cv::loads::server::registraSetorizar(server);
    cv::loads::server::registraZoneamento(server, database);
}

} // namespace

CV_SERVER_MODULE(loads, registraServidorDeCargas)
