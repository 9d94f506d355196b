// The partner manifest exchange on the server.

#include "manifests/server/TrocaComParceiros.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "invoices/server/ServidorLancamento.h"
#include "shell/DireitosDoCliente.h"
#include "manifests/ArquivoDeManifesto.h"
#include "manifests/ConsultasDaTroca.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

#include <QRegularExpression>
#include <QSet>
#include <functional>

#include <vector>

namespace cv::manifests::server {

namespace {

using data::DataPacket;
using data::FieldDef;
using data::FieldType;
using data::Param;
using data::Params;
using db::DetailDef;

// Local columns that a partner's file never brings in nor takes out.
bool colunaQueNaoViaja(const QString &tabela, const QString &coluna)
{
    // The comparison ignores case because column names come from the installed table and may be
    // spelt in another case there. Only the pair Veiculo and SenhaWap answers true; a SenhaWap
    // column in another table would still travel.
    return tabela.compare(QLatin1String("Veiculo"), Qt::CaseInsensitive) == 0
           && coluna.compare(QLatin1String("SenhaWap"), Qt::CaseInsensitive) == 0;
}

// What a partner's file never stores as ours: SEFAZ's answers, protocols and XML of its CT-e and
// MDF-e, and our own sending marks. The partner's access keys stay as they came.
bool colunaQueNaoEntra(const QString &tabela, const QString &coluna)
{
    // Built once, on the first call, and shared by later ones. These names matter only for
    // ViagemManifesto, as the test near the end of the function shows.
    static const QStringList doManifesto{QStringLiteral("CodigoDoErroMDFe"), QStringLiteral("DescricaoDoErro"), QStringLiteral("NumeroDoLote"),
                                         QStringLiteral("NumeroDoRecibo"), QStringLiteral("NumeroDoProtocolo"), QStringLiteral("XML_MDFe"),
                                         QStringLiteral("ProtocoloDeCancelamento"), QStringLiteral("XML_MDFeCancelada")};
    // A column that is never handed out is never taken in either, so this test comes first and
    // covers both directions with one rule.
    if (colunaQueNaoViaja(tabela, coluna))
        return true;
    // The bill's list is borrowed from the invoices module, so a column added there is kept out of
    // received files too. DACTE is the one exception: it is stored with the partner's value even
    // if that list names it.
    if (tabela.compare(QLatin1String("CONHECIMENTO"), Qt::CaseInsensitive) == 0)
        return coluna.compare(QLatin1String("DACTE"), Qt::CaseInsensitive) != 0
               && invoices::server::colunasDoServidorNoConhecimento().contains(coluna, Qt::CaseInsensitive);
    if (tabela.compare(QLatin1String("ViagemManifesto"), Qt::CaseInsensitive) == 0)
        return doManifesto.contains(coluna, Qt::CaseInsensitive);
    // Tables without a list of their own, such as the registers and the bill's details, let their
    // columns through.
    return false;
}

// The condition 1=0 matches no row, so the query brings back the column descriptions alone. The
// table name is pasted into the statement text and must therefore come from code, never from a
// received file.
QList<FieldDef> colunasLocaisDaTroca(db::Connection &c, const QString &tabela)
{
    return c.query(QStringLiteral("Select * from %1 where 1=0").arg(tabela)).fields;
}

// Column names are matched without regard to case, as in indiceNaTroca, so an installation that
// spells a column differently is not taken to lack it.
bool temColunaNaTroca(const QList<FieldDef> &campos, const QString &nome)
{
    for (const FieldDef &f : campos)
        if (f.name.compare(nome, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The level's own columns: those the table keeps, and an empty one for each the exchange names
// that this installation does not keep (or never hands out).
QString selecaoDoNivelDaTroca(db::Connection &c, const NivelDoArquivo &n)
{
    // For Veiculo the result begins like "Select T.Placa, NULL AS SenhaWap": a withheld column
    // keeps its place in the packet but carries no value. The text ends in a space after the alias
    // T because detalheDaTroca appends its where clause directly.
    const QString tabela = QLatin1String(n.tabela);
    const QList<FieldDef> locais = colunasLocaisDaTroca(c, tabela);
    QStringList colunas;
    for (const FieldDef &f : locais)
        colunas.append(colunaQueNaoViaja(tabela, f.name) ? QStringLiteral("NULL AS %1").arg(f.name) : QStringLiteral("T.") + f.name);
    // Columns the exchange names and this table lacks are added as NULL, so a reader of the file
    // finds them whatever this installation keeps. The test against the local columns prevents the
    // same name from being selected twice.
    for (const FieldDef &f : n.colunas)
        if (!temColunaNaTroca(locais, f.name))
            colunas.append(QStringLiteral("NULL AS %1").arg(f.name));
    return QStringLiteral("Select ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" from ") + tabela + QStringLiteral(" T ");
}

// The field name does double duty: it names the nested dataset and, through nivelDoArquivo, picks
// the table and columns of the level. A new level must therefore be known there before it can be
// used here.
DetailDef detalheDaTroca(db::Connection &c, const char *campo, const QString &onde, QList<DetailDef::Link> links,
                  QList<DetailDef> filhos = {})
{
    return DetailDef{QLatin1String(campo), selecaoDoNivelDaTroca(c, nivelDoArquivo(QLatin1String(campo))) + onde, std::move(links),
                     std::move(filhos)};
}

// The first name is the column in the master row, the second the column in the child. In the
// details below the child's name is also the parameter of the where clause, as with Proprietario
// linked to CnpjCpf and "CnpjCpf=:CnpjCpf".
DetailDef::Link ligaNaTroca(const char *mestre, const char *filho) { return {QLatin1String(mestre), QLatin1String(filho)}; }

QList<DetailDef::Link> ligaConhecimentoNaTroca() { return {ligaNaTroca("FilialLancamento", "FilialLancamento"), ligaNaTroca("Controle", "Controle")}; }

// These four columns are the same four that the manifest's where clause takes as parameters in
// providerVXML; changing one side means changing the other.
QList<DetailDef::Link> ligaManifestoNaTroca()
{
    return {ligaNaTroca("Filial", "Filial"), ligaNaTroca("NumeroDaViagem", "NumeroDaViagem"), ligaNaTroca("Serie", "Serie"),
            ligaNaTroca("Manifesto", "Manifesto")};
}

QList<DetailDef::Link> ligaViagemNaTroca() { return {ligaNaTroca("Filial", "Filial"), ligaNaTroca("NumeroDaViagem", "NumeroDaViagem")}; }

// The suffix builds both dataset names: "Rem" gives SQLDataSet_ClienteRemXML with
// SQLDataSet_CidadeRemXML nested in it. The city hangs under the client, not under the bill, since
// the client row is what holds CodigoDaCidade. receberManifestoXml builds the same names from the
// same four suffixes.
DetailDef parteDaTroca(db::Connection &c, const char *sufixo, const char *cnpjDoConhecimento)
{
    const QByteArray cliente = QByteArray("SQLDataSet_Cliente") + sufixo + "XML";
    const QByteArray cidade = QByteArray("SQLDataSet_Cidade") + sufixo + "XML";
    const DetailDef daCidade =
        detalheDaTroca(c, cidade.constData(), QStringLiteral("where CodigoDaCidade=:CodigoDaCidade"), {ligaNaTroca("CodigoDaCidade", "CodigoDaCidade")});
    return detalheDaTroca(c, cliente.constData(), QStringLiteral("where Cnpj=:Cnpj"), {ligaNaTroca(cnpjDoConhecimento, "Cnpj")}, {daCidade});
}

// --- reception ------------------------------------------------------------------------------

[[noreturn]] void recusaArquivoDaTroca(const QString &mensagem) { throw data::RemoteError(QStringLiteral("conflict"), mensagem); }

// Answers -1 when the packet has no such column. Callers use that to tell a column missing from
// the file from one that is there but null.
int indiceNaTroca(const QList<FieldDef> &campos, const QString &nome)
{
    for (int i = 0; i < campos.size(); ++i)
        if (campos[i].name.compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Trimming makes a key padded to a fixed width equal to the same key without padding, so "VIA  "
// and "VIA" count as one value in key tests and messages.
QString textoDaTroca(const DataPacket &p, const data::Row &r, const char *coluna)
{
    return r.value(indiceNaTroca(p.fields, QLatin1String(coluna))).toString().trimmed();
}

// A nested value may come without field descriptions of its own. They are then taken from the
// description in the master's packet, so that columns can still be looked up by name. An unknown
// field name gives index -1, and the guard keeps that from being used as an index.
DataPacket aninhadoDaTroca(const DataPacket &p, const data::Row &r, const char *campo)
{
    const int i = indiceNaTroca(p.fields, QLatin1String(campo));
    DataPacket d = r.value(i).value<DataPacket>();
    if (d.fields.isEmpty() && i >= 0 && p.fields[i].nestedFields)
        d.fields = *p.fields[i].nestedFields;
    return d;
}

// Writes rows into one table with the columns this installation keeps; only names read from the
// local table reach the statement, values travel as parameters.
class GravadorDaTroca {
public:
    // Reads the table's columns as it is built, at the cost of one query, so a writer is made once
    // per table and reused for its rows. Without `regras` no table rule is run, which is how the
    // trip, manifest and bill writers are made.
    GravadorDaTroca(db::Connection &c, const char *tabela, const RegrasDaTroca &regras = {})
        : m_c(c), m_tabela(QLatin1String(tabela)), m_locais(colunasLocaisDaTroca(c, m_tabela)), m_regras(regras) {}

    bool existe(const DataPacket &p, const data::Row &r, std::initializer_list<const char *> chave)
    {
        // Builds one condition per key column: {"Filial", "Manifesto"} becomes "Filial=:Filial and
        // Manifesto=:Manifesto". The caller chooses how strict the key is, so the same table can
        // be tested by its full key or by part of it.
        QStringList onde;
        Params params;
        for (const char *k : chave) {
            onde.append(QStringLiteral("%1=:%1").arg(QLatin1String(k)));
            params.append(Param{QLatin1String(k), textoDaTroca(p, r, k)});
        }
        return m_c.scalar(QStringLiteral("Select Count(*) from %1 where %2").arg(m_tabela, onde.join(QStringLiteral(" and "))), params)
                   .toInt()
               > 0;
    }

    // `usuario`, when given, is written as the row's Usuario whatever the file says.
    void insere(const DataPacket &p, const data::Row &r, const QString &usuario = {})
    {
        QStringList colunas, marcas;
        Params params;
        // The loop runs over the local table's columns, not the file's, so a column the partner
        // has and this installation lacks is dropped without an error.
        for (const FieldDef &local : m_locais) {
            // Numbers the database assigns itself are left to it; the partner's values could
            // collide with local ones.
            if (local.type == FieldType::AutoInc || colunaQueNaoEntra(m_tabela, local.name))
                continue;
            // True only for the column Usuario and only when a user was given. The column is then
            // written even if the file does not bring it, which is why the next test lets it pass
            // with an index of -1.
            const bool doUsuario = !usuario.isEmpty() && local.name.compare(QLatin1String("Usuario"), Qt::CaseInsensitive) == 0;
            const int i = indiceNaTroca(p.fields, local.name);
            if (!doUsuario && (i < 0 || p.fields[i].type == FieldType::Nested))
                continue;
            QVariant v = doUsuario ? QVariant(usuario) : r.value(i);
            // A null is left out of the statement instead of being written, so the table's own
            // default for the column applies. The rules do not see the column either.
            if (v.isNull())
                continue;
            // Text is fitted to the local column: trailing spaces go first, then anything beyond
            // its size. With a size of 5, "AB   " is stored as "AB" and "ABCDEFG" as "ABCDE"; a
            // size of 0 means no known limit and nothing is cut.
            if (local.type == FieldType::String || local.type == FieldType::FixedChar) {
                QString t = v.toString();
                while (t.endsWith(u' '))
                    t.chop(1);
                if (local.size > 0)
                    t = t.left(local.size);
                v = t;
            }
            // The name, the marker and the value are appended together, so one index means the
            // same column in all three lists. m_ajuste relies on this and has to keep it.
            colunas.append(local.name);
            marcas.append(u':' + local.name);
            params.append(Param{local.name, v, local.type == FieldType::AutoInc ? FieldType::Integer : local.type});
        }
        // The adjustment runs before the rules, so they judge the row exactly as it will be
        // stored, including what was filled in here.
        if (m_ajuste)
            m_ajuste(colunas, marcas, params);
        confereRegras(params);
        m_c.exec(QStringLiteral("Insert Into %1 (%2) values (%3)")
                     .arg(m_tabela, colunas.join(u','), marcas.join(u',')),
                 params);
    }

    // The row as an insert through any provider: refused as the table's rules refuse it.
    void confereRegras(const Params &valores)
    {
        // A writer made without rules has a null pointer here and inserts straight away. In
        // receberManifestoXml only the four register writers are given rules.
        if (!m_regras.regras)
            return;
        // The rules expect a delta, so the row is presented as a packet with a single insert.
        // Table and column of origin are filled in for each field, since a rule has no provider
        // here from which to learn where a value belongs.
        data::Delta d;
        data::DeltaRow linha;
        linha.kind = data::UpdateKind::Insert;
        for (const Param &v : valores) {
            FieldDef f;
            f.name = f.originColumn = v.name;
            f.originTable = m_tabela;
            f.type = v.type;
            d.fields << f;
            linha.newValues << v.value;
        }
        d.rows << linha;
        // Rules for other tables are skipped. For a matching one the check on the delta comes
        // first and the check against stored data second; a non-empty answer from the second is
        // the refusal's text and stops the reception with an exception.
        for (const db::TableRule &regra : *m_regras.regras) {
            if (!regra.tables.contains(m_tabela, Qt::CaseInsensitive))
                continue;
            if (regra.check)
                regra.check(d, m_regras.quem);
            if (regra.checkStored)
                if (const QString recusa = regra.checkStored(m_c, m_tabela, data::UpdateKind::Insert, valores); !recusa.isEmpty())
                    throw data::RemoteError(QStringLiteral("denied"), recusa);
        }
    }

    // Inserts the rows whose key is not here yet; a local row is never touched.
    void insereQuandoFalta(const DataPacket &p, std::initializer_list<const char *> chave)
    {
        // One writer serves several levels of the file, so m_vistos remembers keys across calls: a
        // city shared by sender and addressee is looked up and inserted once.
        for (const data::Row &r : p.rows) {
            QString k;
            for (const char *col : chave)
                k += textoDaTroca(p, r, col) + u'|';
            // remove() changes k itself, so what is remembered is the key without the bars. A row
            // whose key columns are all blank leaves an empty text and is skipped, as happens with
            // a party the bill does not have.
            if (k.remove(u'|').isEmpty() || m_vistos.contains(k))
                continue;
            m_vistos.insert(k);
            if (!existe(p, r, chave))
                insere(p, r);
        }
    }

private:
    db::Connection &m_c;
    // Must stay declared before m_locais: members are initialised in order of declaration, and
    // m_locais is read from the table named here.
    QString m_tabela;
    QList<FieldDef> m_locais;
    // Holds a pointer to the caller's list of rules, which has to outlive the writer.
    RegrasDaTroca m_regras;
public:
    // Completes a row before its rules and its insert: columns, their markers and values.
    std::function<void(QStringList &, QStringList &, Params &)> m_ajuste;
private:
    QSet<QString> m_vistos;
};

QString chaveDoConhecimentoDaTroca(const DataPacket &p, const data::Row &r)
{
    // Serves both as the key that recognises a repeated bill and as the text shown in refusals,
    // for example "001-12345".
    return textoDaTroca(p, r, "FilialLancamento") + u'-' + textoDaTroca(p, r, "Controle");
}

} // namespace

// Needs a connection because each level's select is written from the columns found in the local
// tables at this moment. The text is then fixed in the definition: a column added to a table later
// is served only once the provider is built again. The details are put together from the innermost
// level outwards, since each definition contains its children.
db::ProviderDef providerVXML(db::Connection &c)
{
    const QString doConhecimento = QStringLiteral("where FilialLancamento=:FilialLancamento and Controle=:Controle");
    QList<DetailDef> doCnh{parteDaTroca(c, "Rem", "CnpjRemetente"), parteDaTroca(c, "Des", "CnpjDestinatario"),
                           parteDaTroca(c, "Resp", "CnpjResponsavelPeloFrete"), parteDaTroca(c, "Cons", "CnpjConsignatario")};
    doCnh += {detalheDaTroca(c, "SQLDataSet_CnhHstXML", doConhecimento + QStringLiteral(" Order By Sequencia"), ligaConhecimentoNaTroca()),
              detalheDaTroca(c, "SQLDataSet_CnhLocDeEntXML", doConhecimento, ligaConhecimentoNaTroca()),
              detalheDaTroca(c, "SQLDataSet_CnhLocDeSaiXML", doConhecimento, ligaConhecimentoNaTroca()),
              detalheDaTroca(c, "SQLDataSet_CnhNotaFiscalXML", doConhecimento + QStringLiteral(" Order By NotaFiscal"), ligaConhecimentoNaTroca()),
              detalheDaTroca(c, "SQLDataSet_CnhObsXML", doConhecimento + QStringLiteral(" Order By Linha"), ligaConhecimentoNaTroca())};
    const DetailDef conhecimento = detalheDaTroca(c, "SQLDataSet_ViagemCnhXML", doConhecimento, ligaConhecimentoNaTroca(), doCnh);
    const QString doManifesto =
        QStringLiteral("where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and Serie=:Serie and Manifesto=:Manifesto");
    // Written out by hand because it joins two tables, which detalheDaTroca cannot do. It is a
    // summary of the manifest's bills for the reader; receberManifestoXml does not read it, since
    // the same bills arrive in full under SQLDataSet_VMCXML.
    const DetailDef resumo{QStringLiteral("SQLDataSet_VerDadosCnh"),
                           QStringLiteral("Select C.Conhecimento, C.FilialOrigem, C.Peso, C.Volumes, C.ValorDaNota, C.FreteTotal "
                                          "from ViagemManifestoConhecimento VMC, CONHECIMENTO C where "
                                          "C.FilialLancamento=VMC.FilialLancamento and C.Controle=VMC.Controle and "
                                          "VMC.Filial=:Filial and VMC.NumeroDaViagem=:NumeroDaViagem and VMC.Serie=:Serie and "
                                          "VMC.Manifesto=:Manifesto Order By C.Conhecimento"),
                           ligaManifestoNaTroca(),
                           {}};
    const DetailDef conhecimentos = detalheDaTroca(c, "SQLDataSet_VMCXML", doManifesto + QStringLiteral(" Order By FilialLancamento, Controle"),
                                            ligaManifestoNaTroca(), {conhecimento});
    const QString daViagem = QStringLiteral("where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem");
    const DetailDef manifestos =
        detalheDaTroca(c, "SQLDataSet_VMXML", daViagem + QStringLiteral(" Order By Serie, Manifesto"), ligaViagemNaTroca(), {resumo, conhecimentos});
    const DetailDef observacoes = detalheDaTroca(c, "SQLDataSet_VOXML", daViagem + QStringLiteral(" Order By Linha"), ligaViagemNaTroca());
    const QString daPessoa = QStringLiteral("where CnpjCpf=:CnpjCpf");
    // Owner and driver come from the same register and differ only in the vehicle column they are
    // linked by, so one person may appear in both levels.
    const DetailDef veiculo = detalheDaTroca(c, "SQLDataSet_VVXML", QStringLiteral("where Placa=:Placa"), {ligaNaTroca("Placa", "Placa")},
                                      {detalheDaTroca(c, "SQLDataSet_VProXML", daPessoa, {ligaNaTroca("Proprietario", "CnpjCpf")}),
                                       detalheDaTroca(c, "SQLDataSet_VMotXML", daPessoa, {ligaNaTroca("Motorista", "CnpjCpf")})});
    db::ProviderDef def;
    def.name = QLatin1String(ProviderVXML);
    def.sql = QLatin1String(ViagemDoArquivoDeManifesto);
    def.readOnly = true;
    def.details = {manifestos, observacoes, veiculo};
    def.servedShape = formaDoArquivo();
    return def;
}

bool marcaManifestoExportado(db::Connection &c, const QString &filial, const QString &numeroDaViagem, const QString &serie,
                             const QString &manifesto)
{
    // The keys are trimmed before they are compared. The answer is false when the statement
    // changed no row, for instance for a manifest that does not exist.
    return c.exec(QString::fromUtf8(consulta::MarcaManifestoExportado),
                  {Param{QStringLiteral("Filial"), filial.trimmed()}, Param{QStringLiteral("NumeroDaViagem"), numeroDaViagem.trimmed()},
                   Param{QStringLiteral("Serie"), serie.trimmed()}, Param{QStringLiteral("Manifesto"), manifesto.trimmed()}})
           > 0;
}

bool receberManifestoXml(db::Connection &c, const DataPacket &viagem, const QString &filialQueRecebe, const QString &usuario,
                         const RegrasDaTroca &regras)
{
    // Checks the form of the packet before anything is read from it; the answer is the name of the
    // first unfit column, or empty when all fit. After this the function goes from cheap tests to
    // writes: branches, keys, registers, bills, then the trip. Each refusal is an exception, so
    // the only value returned is true. No transaction is opened here; rows written before a late
    // refusal, such as one by a register's rule, are undone only by a transaction the caller
    // holds.
    const QString falta = colunaQueFaltaNoArquivo(viagem);
    if (!falta.isEmpty())
        throw data::RemoteError(QStringLiteral("invalid"),
                                QString::fromUtf8("Arquivo de Manifesto inválido: a coluna %1 falta ou é de outro tipo ou tamanho")
                                    .arg(falta));
    // Exactly one trip is required, which also makes the later rows.first() valid.
    if (viagem.rows.size() != 1)
        throw data::RemoteError(QStringLiteral("invalid"), QString::fromUtf8("Arquivo de Manifesto inválido: não há uma Viagem"));
    if (c.scalar(QString::fromUtf8(consulta::FilialExiste), {Param{QStringLiteral("Filial"), filialQueRecebe.trimmed()}}).toInt() == 0)
        throw data::RemoteError(QStringLiteral("invalid"),
                                QString::fromUtf8("Não foi indentificado uma filial de origem para este arquivo!"));

    const data::Row &raiz = viagem.rows.first();
    const QString filial = textoDaTroca(viagem, raiz, "Filial"), numero = textoDaTroca(viagem, raiz, "NumeroDaViagem");
    const DataPacket manifestos = aninhadoDaTroca(viagem, raiz, "SQLDataSet_VMXML");
    // Gathers the bills of all the manifests in one packet, so they can be tested and stored
    // without walking the levels again. A bill listed on two manifests appears here twice.
    const DataPacket conhecimentos = linhasDoNivel(viagem, QStringLiteral("SQLDataSet_ViagemCnhXML"));

    // a partner's file carries the partner's documents: none of this installation's branches
    const auto daqui = [&c](const QString &f) {
        return c.scalar(QString::fromUtf8(consulta::FilialExiste), {Param{QStringLiteral("Filial"), f.trimmed()}}).toInt() > 0;
    };
    const auto recusaDaqui = [](const QString &oque) {
        throw data::RemoteError(QStringLiteral("denied"),
                                QString::fromUtf8("%1 é de uma filial desta base, não de um parceiro. O arquivo foi recusado.").arg(oque));
    };
    // The branch is tested on the trip, on each manifest and on each bill separately, because a
    // bill may have been issued by another branch than the one that runs the trip.
    if (daqui(filial))
        recusaDaqui(QStringLiteral("A Viagem %1-%2").arg(filial, numero));
    for (const data::Row &m : manifestos.rows)
        if (daqui(textoDaTroca(manifestos, m, "Filial")))
            recusaDaqui(QStringLiteral("O Manifesto %1-%2").arg(textoDaTroca(manifestos, m, "Filial"), textoDaTroca(manifestos, m, "Manifesto")));
    for (const data::Row &r : conhecimentos.rows)
        if (daqui(textoDaTroca(conhecimentos, r, "FilialLancamento")))
            recusaDaqui(QStringLiteral("O Conhecimento %1").arg(chaveDoConhecimentoDaTroca(conhecimentos, r)));

    // the keys first: nothing is written unless every one is free
    GravadorDaTroca viagens(c, "Viagem"), gravaManifestos(c, "ViagemManifesto");
    // The trip's existence is already a refusal; the manifests only decide the message. If the
    // file has manifests and all are stored, it was received before. If one is missing, or the
    // file has none, the number is reported as taken.
    if (viagens.existe(viagem, raiz, {"Filial", "NumeroDaViagem"})) {
        bool todos = !manifestos.rows.isEmpty();
        for (const data::Row &m : manifestos.rows)
            todos = todos && gravaManifestos.existe(manifestos, m, {"Filial", "NumeroDaViagem", "Serie", "Manifesto"});
        if (todos)
            recusaArquivoDaTroca(QString::fromUtf8("A Viagem %1-%2 já foi recebida. Nada foi alterado.").arg(filial, numero));
        recusaArquivoDaTroca(QString::fromUtf8("A Viagem %1-%2 já existe nesta base. O arquivo foi recusado.").arg(filial, numero));
    }
    // Trip and series are left out of this key because a manifest number is unique per branch.
    // Number 50 stored under one series therefore blocks number 50 of another series of that
    // branch.
    for (const data::Row &m : manifestos.rows)
        if (gravaManifestos.existe(manifestos, m, {"Filial", "Manifesto"}))
            recusaArquivoDaTroca(QString::fromUtf8("O Manifesto %1-%2 já existe nesta base. O arquivo foi recusado.")
                              .arg(textoDaTroca(manifestos, m, "Filial"), textoDaTroca(manifestos, m, "Manifesto")));
    GravadorDaTroca gravaConhecimentos(c, "CONHECIMENTO");
    for (const data::Row &r : conhecimentos.rows)
        if (gravaConhecimentos.existe(conhecimentos, r, {"FilialLancamento", "Controle"}))
            recusaArquivoDaTroca(QString::fromUtf8("O Conhecimento %1 já existe nesta base. O arquivo foi recusado.")
                              .arg(chaveDoConhecimentoDaTroca(conhecimentos, r)));

    // the registers: only what is missing
    GravadorDaTroca cidades(c, "CIDADE", regras), clientes(c, "CLIENTE", regras), veiculos(c, "Veiculo", regras),
        pessoas(c, "MotoristaProprietario", regras);
    // a client the file brings without a branch takes the receiving user's, as the client
    // register gives it to a user who may not choose one
    if (regras.regras && shell::FilialDoClienteAutomatica(regras.quem.login, regras.quem.level))
        clientes.m_ajuste = [&regras](QStringList &colunas, QStringList &marcas, Params &valores) {
            // A regular expression is used because indexOf on a string list is case-sensitive by
            // default, while the column is spelt as the local table has it. The anchors keep names
            // that merely contain "filial" from matching.
            const qsizetype i = colunas.indexOf(QRegularExpression(QStringLiteral("^filial$"), QRegularExpression::CaseInsensitiveOption));
            if (i < 0) {
                // The file brought no value for the column, so insere left it out; all three lists
                // grow together to stay aligned.
                colunas << QStringLiteral("Filial");
                marcas << QStringLiteral(":Filial");
                valores << Param{QStringLiteral("Filial"), regras.quem.branch.trimmed(), FieldType::FixedChar};
            } else if (valores[i].value.toString().trimmed().isEmpty()) {
                // The column came but is blank, so only its value is replaced. A branch the file
                // does name is kept.
                valores[i].value = regras.quem.branch.trimmed();
            }
        };
    for (const char *p : {"Rem", "Des", "Resp", "Cons"}) {
        // The city goes in before the client that refers to it through CodigoDaCidade, for each of
        // the four parties in turn.
        cidades.insereQuandoFalta(linhasDoNivel(viagem, QStringLiteral("SQLDataSet_Cidade%1XML").arg(QLatin1String(p))),
                                  {"CodigoDaCidade"});
        clientes.insereQuandoFalta(linhasDoNivel(viagem, QStringLiteral("SQLDataSet_Cliente%1XML").arg(QLatin1String(p))), {"Cnpj"});
    }
    // Owners and drivers are stored before the vehicles, whose Proprietario and Motorista refer to
    // them. Both lists pass through one writer, so an owner who also drives is inserted once.
    pessoas.insereQuandoFalta(linhasDoNivel(viagem, QStringLiteral("SQLDataSet_VProXML")), {"CnpjCpf"});
    pessoas.insereQuandoFalta(linhasDoNivel(viagem, QStringLiteral("SQLDataSet_VMotXML")), {"CnpjCpf"});
    veiculos.insereQuandoFalta(linhasDoNivel(viagem, QStringLiteral("SQLDataSet_VVXML")), {"Placa"});

    // the bills with their details, each bill once however often the file lists it
    const std::pair<const char *, const char *> detalhes[] = {
        {"SQLDataSet_CnhHstXML", "ConhecimentoHistoricoNova"},    {"SQLDataSet_CnhLocDeEntXML", "ConhecimentoLocalDeEntrega"},
        {"SQLDataSet_CnhLocDeSaiXML", "ConhecimentoLocalDeSaida"}, {"SQLDataSet_CnhNotaFiscalXML", "ConhecimentoNotaFiscal"},
        {"SQLDataSet_CnhObsXML", "ConhecimentoObservacao"}};
    // Kept in the same order as `detalhes`, since the loop below uses one index for the nested
    // dataset and for its writer.
    std::vector<GravadorDaTroca> gravaDetalhes;
    for (const auto &d : detalhes)
        gravaDetalhes.emplace_back(c, d.second);
    QSet<QString> gravados;
    for (const data::Row &r : conhecimentos.rows) {
        const QString chave = chaveDoConhecimentoDaTroca(conhecimentos, r);
        if (gravados.contains(chave))
            continue;
        gravados.insert(chave);
        // No user is passed, so the bill keeps the Usuario of the file, unlike the trip and its
        // manifests, which take the receiving user's. The bill is written before its details,
        // which carry its key.
        gravaConhecimentos.insere(conhecimentos, r);
        for (size_t k = 0; k < gravaDetalhes.size(); ++k) {
            const DataPacket linhas = aninhadoDaTroca(conhecimentos, r, detalhes[k].first);
            for (const data::Row &l : linhas.rows)
                gravaDetalhes[k].insere(linhas, l);
        }
    }

    // the trip as it came, its manifests and their bills, which travel on them
    viagens.insere(viagem, raiz, usuario);
    GravadorDaTroca obs(c, "ViagemObservacao"), manifestoCnh(c, "ViagemManifestoConhecimento");
    const DataPacket observacoes = aninhadoDaTroca(viagem, raiz, "SQLDataSet_VOXML");
    for (const data::Row &o : observacoes.rows)
        obs.insere(observacoes, o);
    for (const data::Row &m : manifestos.rows) {
        gravaManifestos.insere(manifestos, m, usuario);
        // These rows only tie bills to the manifest. The bills themselves were stored above, so a
        // bill listed twice is written once as a bill but is tied at each place the file lists it.
        const DataPacket linhas = aninhadoDaTroca(manifestos, m, "SQLDataSet_VMCXML");
        for (const data::Row &l : linhas.rows) {
            manifestoCnh.insere(linhas, l, usuario);
            const DataPacket cnh = aninhadoDaTroca(linhas, l, "SQLDataSet_ViagemCnhXML");
            // value(0) gives an empty row when the link has no bill nested under it, where first()
            // would be invalid. The origin and destination branches are then sent as empty texts.
            const data::Row doCnh = cnh.rows.value(0);
            // The writers here run no table rules, so the boarding state of each bill is set by
            // this statement. The current branch is the trip's, and Numero receives the manifest's
            // number.
            c.exec(QString::fromUtf8(consulta::EmViagemPeloParceiro),
                   {Param{QStringLiteral("FilialAtual"), filial}, Param{QStringLiteral("FilialLancamento"), textoDaTroca(linhas, l, "FilialLancamento")},
                    Param{QStringLiteral("Controle"), textoDaTroca(linhas, l, "Controle")},
                    Param{QStringLiteral("FilialOrigem"), cnh.rows.isEmpty() ? QString() : textoDaTroca(cnh, doCnh, "FilialOrigem")},
                    Param{QStringLiteral("FilialDestino"), cnh.rows.isEmpty() ? QString() : textoDaTroca(cnh, doCnh, "FilialDestino")},
                    Param{QStringLiteral("Filial"), textoDaTroca(linhas, l, "Filial")}, Param{QStringLiteral("Serie"), textoDaTroca(linhas, l, "Serie")},
                    Param{QStringLiteral("Numero"), textoDaTroca(linhas, l, "Manifesto")}});
        }
    }
    return true;
}

} // namespace cv::manifests::server

namespace {

using cv::appserver::CallArgs;
using cv::appserver::CallContext;

// ReceberManifestoXMLNovo(22 arguments): the trip (argument 17) carries every level with its
// links, so it alone is read; the per-level packets the screen also sends are the same rows cut
// loose and are not trusted apart from it. Argument 15 (the workstation's branch) is not used:
// the session's is. Argument 16 is the branch that receives the file.
QVariant receberManifestoXMLNovo(CallContext &ctx, CallArgs &a, const QList<cv::db::TableRule> &regras)
{
    // The argument list counts from zero, so index 16 is argument 17 and index 15 below is
    // argument 16. The conversion is tested first because the value comes from the workstation and
    // may be of any type.
    const QVariant v = a.value(16);
    if (!v.canConvert<cv::data::DataPacket>())
        throw cv::data::RemoteError(QStringLiteral("invalid"), QString::fromUtf8("Arquivo de Manifesto inválido: não há uma Viagem"));
    // The user written on the rows and the writer the rules judge both come from the session, not
    // from the call's arguments.
    return cv::manifests::server::receberManifestoXml(ctx.db(), v.value<cv::data::DataPacket>(), a.text(15),
                                                       ctx.session().user().login, {&regras, cv::appserver::providerWriter(ctx)});
}

// MarcaManifestoExportado(Filial, NumeroDaViagem, Serie, Manifesto): called by the export screen
// only after the file was written.
QVariant marcaManifestoExportadoRemoto(CallContext &ctx, CallArgs &a)
{
    return cv::manifests::server::marcaManifestoExportado(ctx.db(), a.text(0), a.text(1), a.text(2), a.text(3));
}

void registraTrocaComParceiros(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    using namespace cv::manifests::server;
    using cv::appserver::MethodRight;
    const QString cadastro = QLatin1String(cv::remote::identity::OperacionalCadastro.progId);
    // the rules every module registered, read when the file arrives
    server.methods().add(cadastro, QStringLiteral("ReceberManifestoXMLNovo"), MethodRight::menu({QLatin1String(TelaRecebimentoManisfesto)}),
                         [database, cadastro](CallContext &ctx, CallArgs &a) {
                             // Static, so an empty list exists for as long as the server runs. It
                             // is used when there is no database service, in which case the
                             // registers are written with no table rules.
                             static const QList<cv::db::TableRule> nenhuma;
                             return receberManifestoXMLNovo(ctx, a, database ? database->providers(cadastro).tableRules() : nenhuma);
                         });
    server.methods().add(cadastro, QStringLiteral("MarcaManifestoExportado"), MethodRight::menu({QLatin1String(TelaExportaManifesto)}),
                         marcaManifestoExportadoRemoto);
    // The two methods above are registered even without a database service; the provider and the
    // menu entries need a connection and are skipped.
    if (!database)
        return;
    auto c = database->database().acquire();
    // providerVXML reads the table structures over this connection while it builds the definition,
    // so the tables must already exist when the module is registered.
    database->providers(cadastro).add(providerVXML(*c));
    // Both menu entries are written in one transaction, so they appear together. It is opened
    // after the provider is built, which only reads.
    cv::db::Transaction tx(*c);
    cv::registers::server::SemeiaMenuOperacional(*c, {
        {"1560", "1220", "Exportação de Manifesto", "122.020", "Form_ExportaManifesto"},
        {"1561", "1220", "Recepção de Manifesto - Parceiros", "122.021", "Form_RecebimentoManisfesto"},
    });
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(manifests_parceiros, registraTrocaComParceiros)
