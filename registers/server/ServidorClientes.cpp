// The server part of the clients, special clients, regions, logins, sectors and routing groups.

#include "registers/server/ServidorClientes.h"
#include "registers/server/MenuDoModulo.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Password.h"
#include "appserver/db/Providers.h"
#include "platform/remote/ServerIdentities.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <algorithm>
#include <string_view>

namespace cv::registers::server {

using data::FieldType;
using data::Param;
using data::RemoteError;

namespace {

Param textoClientes(const char *name, const QString &v) { return Param{QString::fromLatin1(name), v, FieldType::String}; }
QString identidadeClientes(const remote::ServerIdentity &id) { return QString::fromLatin1(id.progId); }

// Digits of a key laid out as a CNPJ or a CPF; empty for any other text.
QString digitosDaChave(const QString &chave)
{
    // Both patterns are anchored and need the full punctuation: "12.345.678/0001-95" gives
    // "12345678000195", while bare digits or a key with extra text give an empty string.
    static const QRegularExpression cnpj(QStringLiteral(R"(^(\d{2})\.(\d{3})\.(\d{3})/(\d{4})-(\d{2})$)"));
    static const QRegularExpression cpf(QStringLiteral(R"(^(\d{3})\.(\d{3})\.(\d{3})-(\d{2})$)"));
    const QString t = chave.trimmed();
    if (cnpj.match(t).hasMatch() || cpf.match(t).hasMatch())
        return QString(t).remove(QRegularExpression(QStringLiteral("\\D")));
    return {};
}

// Covers the common case where master and detail link on one column with the same name on both
// sides. The SQL must name its parameter after that column, as in "where Cnpj=:Cnpj".
db::DetailDef detalhe(const char *field, const char *sql, const char *link)
{
    return db::DetailDef{QString::fromLatin1(field), QString::fromUtf8(sql), {{QString::fromLatin1(link), QString::fromLatin1(link)}}, {}};
}

// Below level "3" (compared as text, as the screen does) a user keeps the own branch's groups and
// deletes none; the methods of the group register apply the same rights.
void gruposDaPropriaFilial(const data::Delta &delta, const db::ProviderWriter &w)
{
    // Levels "3" and "9" pass at once; level "2" goes on to the row checks. The trim matters
    // because a padded level would compare differently as text.
    if (w.level.trimmed() >= QLatin1String("3"))
        return;
    const QString propria = w.branch.trimmed();
    for (const char *tabela : {"Grupo", "GrupoSetor"})
        for (const db::WrittenRow &r : db::writtenRows(delta, QString::fromLatin1(tabela), QStringLiteral("Filial"))) {
            // Only deleting a group itself is barred at this level. Rows of GrupoSetor may be
            // deleted, as long as they belong to the user's branch, because taking a sector out of
            // a group is ordinary editing.
            if (r.kind == data::UpdateKind::Delete && tabela == std::string_view("Grupo"))
                throw RemoteError(QStringLiteral("denied"),
                                  QStringLiteral("Somente Usuário com direitos de Administrador está autorizado a deletar Setores"));
            // An insert has no old value and a delete no new one, so each side is tested only
            // where it exists. A modification is tested on both: moving a group from the user's
            // branch to another passes `antesOk` and fails `depoisOk`.
            const bool antesOk = r.kind == data::UpdateKind::Insert || r.before.toString().trimmed() == propria;
            const bool depoisOk = r.kind == data::UpdateKind::Delete || r.after.toString().trimmed() == propria;
            if (!r.carried || !antesOk || !depoisOk)
                throw RemoteError(QStringLiteral("denied"), QStringLiteral("Somente a filial do usuário"));
        }
}

// The pickups' client dialogs register parties on the spot: where the company does not accept
// wrong keys, a new or re-keyed client needs right check digits whatever the workstation checked.
void cnpjDoClienteColetaValido(db::Connection &c, const data::Delta &delta, const db::ProviderWriter &w)
{
    // Gathers only rows whose key is new or really changes. An old client with an invalid key can
    // therefore still have its address or contacts edited, and a delta that touches no key costs
    // no query.
    QList<db::WrittenRow> chaves;
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("CLIENTE"), QStringLiteral("Cnpj")))
        if (r.carried && (r.kind == data::UpdateKind::Insert
                          || (r.kind == data::UpdateKind::Modify && r.after.toString().trimmed() != r.before.toString().trimmed())))
            chaves << r;
    if (chaves.isEmpty())
        return;
    const QString aceita = c.scalar(QStringLiteral("Select Emp.AceitaCnpjErrado From Filial Fil, Empresa Emp where Fil.Empresa=Emp.Empresa "
                                                   "and Fil.Filial=:Filial"),
                                    {textoClientes("Filial", w.branch)})
                               .toString()
                               .trimmed();
    // The check is strict only when the company says exactly "NAO". A null, a blank or any other
    // value lets the keys through, as does a branch for which no company is found.
    if (aceita != u"NAO")
        return;
    for (const db::WrittenRow &r : chaves)
        if (!shell::ValidaCnpjCpf(r.after.toString().trimmed()))
            throw RemoteError(QStringLiteral("denied"), QStringLiteral("Cnpj/Cpf do Remetente não é válido!"));
}

// The code the accounting files name a client by is handed out by AtribuiCodigosDeClientes and
// the renumbering only: a delta that types one, or changes one, could give two clients one code.
void codigoDoClienteSoPeloServidor(const data::Delta &delta, const db::ProviderWriter &)
{
    // A row that does not carry the column passes, because it cannot change the code. A new client
    // may be sent with a blank code, to be filled later by AtribuiCodigosDeClientes. Blanking an
    // existing code counts as a change and is refused.
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("CLIENTE"), QStringLiteral("CodigoDoCliente"))) {
        const bool novo = r.kind == data::UpdateKind::Insert && !r.after.toString().trimmed().isEmpty();
        const bool mudou = r.kind == data::UpdateKind::Modify && r.after.toString().trimmed() != r.before.toString().trimmed();
        if (r.carried && (novo || mudou))
            throw RemoteError(QStringLiteral("denied"), QStringLiteral("O Código do Cliente é atribuído pelo servidor"));
    }
}

void registraProvidersClientes(appserver::DbService &db)
{
    namespace ident = remote::identity;
    db::ProviderDef coleta{QStringLiteral("DataSetProvider_ClienteCol"), {}, true, false, {}, {}};
    // Contacts and pickup addresses hang on the client's Cnpj, so one delta can bring the client
    // with both kinds of detail.
    coleta.details << detalhe("SQLDataSet_ClienteColContato", "Select Cnpj, TipoDeContato, Contato, Nome, Data from CLIENTECONTATO where Cnpj=:Cnpj", "Cnpj")
                   << detalhe("SQLDataSet_ClienteColEndereco",
                              "Select Cnpj, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, ColetaComplemento from ClienteColeta "
                              "where Cnpj=:Cnpj",
                              "Cnpj");
    // This check needs the connection, to read the company's setting for the writer's branch.
    coleta.checkWriteStored = cnpjDoClienteColetaValido;
    // the screens that register a party on the spot through these dialogs
    coleta.writeMenu = {QStringLiteral("Form_ColetaCadastro"), QStringLiteral("Form_NotaFiscalCadastro"), QStringLiteral("Form_NotaFiscalServico"),
                        QStringLiteral("Form_TabelaCadastro"), QStringLiteral("Form_CotacaoDeFrete"), QStringLiteral("Form_ClienteCadastro")};
    db.providers(identidadeClientes(ident::Coleta)).add(coleta);

    db.providers(identidadeClientes(ident::Comercial))
        .add(db::ProviderDef{QStringLiteral("DataSetProvider_Regiao"), QStringLiteral("Select * From REGIAO"), false, false, {}, {}});
    // The password never travels: the screen sends it to GravarSenhaClienteAcesso, which keeps a hash.
    db::ProviderDef login{QStringLiteral("DataSetProvider_ClienteLogin"),
                          QStringLiteral("Select Codigo, Login From CLIENTEACESSOLOGIN where Login like :Login ESCAPE '\\'"), false, false, {}, {}};
    // The list of client keys a login may see is linked by Codigo, so it does not depend on the
    // login name.
    login.details << detalhe("SQLDataSet_ClienteLoginCnpj", "Select Codigo, Cnpj from CLIENTEACESSOCNPJ where Codigo=:Codigo", "Codigo");
    db.providers(identidadeClientes(ident::Comercial)).add(login);

    // The sector with its clients; keys and codes from the same counters as the sector register's.
    db::ProviderDef setor{QStringLiteral("DataSetProvider_SetorCliente_Novo"),
                          QStringLiteral("Select Se.*, Cid.Uf, Cid.Cidade from Setor Se left join Cidade Cid on (Cid.CodigoDaCidade=Se.CodigoDaCidade) "
                                         "where Se.ChaveDoSetor=:ChaveDoSetor"),
                          false, false, {},
                          {{QStringLiteral("ChaveDoSetor"), QStringLiteral("ChaveDoSetor")}, {QStringLiteral("CodigoDoSetor"), QStringLiteral("CodigoDoSetor")}}};
    // The sector's clients follow ChaveDoSetor, the generated key, and not the visible
    // CodigoDoSetor.
    setor.details << detalhe("SQLDataSet_SetorCliente", "Select * from SetorCliente where ChaveDoSetor=:ChaveDoSetor", "ChaveDoSetor");
    db.providers(identidadeClientes(ident::Operacional)).add(setor);

    db::ProviderDef grupo{QStringLiteral("DataSetProvider_Grupo_Novo"), {}, true, false, {}, {{QStringLiteral("ChaveDoGrupo"), QStringLiteral("Grupo")}}};
    // Sectors come in the order of OrdemDoSetor, which is their sequence within the group.
    grupo.details << detalhe("SQLDataSet_GrupoSetor_Novo", "Select * from GrupoSetor where ChaveDoGrupo=:ChaveDoGrupo order by OrdemDoSetor",
                             "ChaveDoGrupo");
    // Set on the provider and, further down, on the tables as well: the table rule ties the same
    // limit to Grupo and GrupoSetor themselves rather than to this one provider.
    grupo.checkWrite = gruposDaPropriaFilial;
    db.providers(identidadeClientes(ident::OperacionalCadastro)).add(grupo);
    db.addTableRule({{QStringLiteral("Grupo"), QStringLiteral("GrupoSetor")}, gruposDaPropriaFilial});
    // Tied to the CLIENTE table and not to one provider, since client rows are not written by a
    // single screen.
    db.addTableRule({{QStringLiteral("CLIENTE")}, codigoDoClienteSoPeloServidor});
}

// Menu rows of these screens on the demo company; rows already there stay.
void semeiaMenu(db::Connection &c)
{
    // These Ids run from 1120 to 1126, clear of the 1100 to 1113 used by the other registers under
    // the same parent. An Id that is already taken is skipped, so a clash would simply leave a
    // screen out of the menu.
    SemeiaMenuDeDemonstracao(c, {
        {"1120", "0001", "Clientes Especiais", "001.120", "Form_ClienteEspecial"},
        {"1121", "0001", "Regiões", "001.121", "Form_Regiao"},
        {"1122", "0001", "Clientes com Acesso a Internet", "001.122", "Form_ClienteAcesso"},
        {"1123", "0001", "Setores e Clientes", "001.123", "Form_SetorCliente_Novo"},
        {"1124", "0001", "Grupos de Setores", "001.124", "Form_Grupos_Novo"},
        {"1125", "0001", "Importação de Clientes (DBF)", "001.125", "Form_ImportarQuimbel"},
        {"1126", "0001", "Importação de Clientes Antigos", "001.126", "Form_AntigoNovo"},
    });
}

// Trims the level so that the text comparisons with "3" below are not disturbed by padding.
QString nivelMinimo(const appserver::UserIdentity &u) { return u.level.trimmed(); }

} // namespace

QString ProximaChaveCliente(db::Connection &c)
{
    // The counter row serialises concurrent proposals; the table's highest key keeps the
    // proposal above keys typed by hand since the last one.
    const qint64 contador = db::nextNumber(c, QStringLiteral("ChaveCliente"));
    // The highest key is found by text order. When it is not laid out as a CNPJ or CPF,
    // digitosDaChave gives an empty text, which converts to 0, so `daTabela` becomes 1 and the
    // counter decides alone.
    const QString maior = c.scalar(QStringLiteral("Select max(Cnpj) Cnpj from Cliente")).toString();
    const qint64 daTabela = digitosDaChave(maior).toLongLong() + 1;
    const qint64 n = std::max(contador, daTabela);
    // Moves the counter up when the table was ahead, so that the next call does not fall back.
    // With the counter at 120 and "00.000.000/0001-50" as the highest key, the table gives 151,
    // the counter is set to 151 and the proposal is "00.000.000/0001-51".
    if (n != contador)
        db::setLastNumber(c, QStringLiteral("ChaveCliente"), n);
    // The number is padded to 14 digits and then cut 2-3-3-4-2 into the CNPJ layout. The last pair
    // is simply the end of the number; no check digits are computed.
    const QString d = QStringLiteral("%1").arg(n, 14, 10, QLatin1Char('0')).right(14);
    return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
}

int RenumeraCodigosClientes(db::Connection &c)
{
    // The highest code by its number: as a text a code typed with a letter sorts above them all
    // and would start the count again at 1, under codes the other clients still hold.
    qint64 codigo = 0;
    // Codes with any character other than 0 to 9 are left out of the maximum, but their clients
    // are still renumbered below.
    for (const auto &row : c.query(QStringLiteral("Select CodigoDoCliente from Cliente where CodigoDoCliente is not null")).rows) {
        const QString t = row.value(0).toString().trimmed();
        if (!t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; }))
            codigo = std::max(codigo, t.toLongLong());
    }
    // numbered in key order: without an order PostgreSQL hands the rows as its pages hold them
    const data::DataPacket clientes = c.query(QStringLiteral("Select Cnpj from Cliente Order By Cnpj"));
    // the column holds twelve digits: a longer code would be cut to one another client has
    if (codigo + qint64(clientes.rows.size()) > 999999999999LL)
        throw RemoteError(QStringLiteral("sql"), QStringLiteral("Códigos de clientes esgotados: o maior código é %1").arg(codigo));
    // Every client gets a new code, including those that had one, and all new codes lie above the
    // old maximum. With 250 as the highest code and three clients, they become 251, 252 and 253.
    // At no point during the loop does a new code equal one that a later client still holds.
    for (const auto &row : clientes.rows) {
        ++codigo;
        c.exec(QStringLiteral("UpDate Cliente set CodigoDoCliente=:CodigoDoCliente where Cnpj=:Cnpj"),
               {textoClientes("CodigoDoCliente", QStringLiteral("%1").arg(codigo, 12, 10, QLatin1Char('0'))),
                textoClientes("Cnpj", row.value(0).toString())});
    }
    // nothing is kept of a renumbering that left two clients on one code
    const QVariant repetido = c.scalar(QStringLiteral("Select Min(CodigoDoCliente) from (Select CodigoDoCliente from Cliente where "
                                                      "CodigoDoCliente is not null group by CodigoDoCliente having Count(*) > 1) R"));
    if (!repetido.isNull())
        throw RemoteError(QStringLiteral("sql"), QStringLiteral("Código de cliente %1 repetido").arg(repetido.toString().trimmed()));
    // the codes the exports hand out later go on from here
    db::setLastNumber(c, QStringLiteral("CodigoDoCliente"), codigo);
    return int(clientes.rows.size());
}

namespace {
// The same counter name is written out in RenumeraCodigosClientes, which sets it after a
// renumbering; the two must stay equal, or new codes would start from a stale number.
const QString ContadorDoCodigo = QStringLiteral("CodigoDoCliente");
// Tells nextFreeNumber which column to look in for codes that are already taken. The width 12 has
// to agree with the padding used when the code is written.
db::NumberedColumn colunaDoCodigo() { return {QStringLiteral("CLIENTE"), QStringLiteral("CodigoDoCliente"), 12}; }
} // namespace

data::DataPacket AtribuiCodigosDeClientes(db::Connection &c, const QStringList &cnpjs)
{
    // Rules: only a blank code is filled, so a client coded by another workstation meanwhile
    // keeps its own; the row lock queues two workstations giving codes to the same client; the
    // counter hands out each number once and passes over codes typed or imported outside it.
    data::DataPacket dados;
    // The packet lists only clients that received a code in this call. Clients that were already
    // coded, are unknown, or come up a second time have no row, so an empty packet means there was
    // nothing to assign.
    dados.fields = {data::FieldDef{QStringLiteral("Cnpj"), FieldType::String, 20},
                    data::FieldDef{QStringLiteral("CodigoDoCliente"), FieldType::String, 12}};
    QSet<QString> vistos;
    for (const QString &cnpj : cnpjs) {
        if (cnpj.trimmed().isEmpty() || vistos.contains(cnpj.trimmed()))
            continue;
        vistos.insert(cnpj.trimmed());
        const data::Params chave{textoClientes("Cnpj", cnpj)};
        // The lock has to come before the code is read. Read first, two calls could both see a
        // blank and the second would overwrite the code the first had just given. A result of 0
        // means there is no such client, and the key is skipped.
        if (db::lockRow(c, QStringLiteral("CLIENTE"), chave) == 0)
            continue;
        const QString atual = c.scalar(QStringLiteral("Select CodigoDoCliente from CLIENTE where Cnpj=:Cnpj"), chave).toString().trimmed();
        if (!atual.isEmpty())
            continue;
        const qint64 n = db::nextFreeNumber(c, ContadorDoCodigo, colunaDoCodigo());
        // Twelve digits is the width of the column; the next number would need thirteen. Throwing
        // here ends the whole call, so the caller's transaction has to undo the codes given
        // earlier in the list.
        if (n > 999999999999LL)
            throw RemoteError(QStringLiteral("sql"), QStringLiteral("Códigos de clientes esgotados"));
        const QString codigo = QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'));
        c.exec(QStringLiteral("UpDate Cliente set CodigoDoCliente=:CodigoDoCliente where Cnpj=:Cnpj"),
               {textoClientes("CodigoDoCliente", codigo), textoClientes("Cnpj", cnpj)});
        dados.rows.append(data::Row{cnpj, codigo});
    }
    return dados;
}

// The screens whose users may call AtribuiCodigosDeClientes; the registration below turns this
// list into the method's right.
QStringList telasQueAtribuemCodigos()
{
    return {QStringLiteral("Form_ContabilFortes70"), QStringLiteral("Form_ContabilFortes55")};
}

QString ProximoCodigoClientes(db::Connection &c, const QString &contador)
{
    struct Destino { const char *tabela; const char *coluna; };
    // Besides limiting which counters can be asked for, the map supplies the table and column
    // names. These are spliced into the SQL text, where a bound parameter cannot stand, so they
    // must come from here and never from `contador` itself.
    static const QHash<QString, Destino> destinos{{QStringLiteral("Regiao"), {"REGIAO", "Regiao"}},
                                                 {QStringLiteral("ClienteAcessoLogin"), {"CLIENTEACESSOLOGIN", "Codigo"}}};
    const auto it = destinos.constFind(contador);
    if (it == destinos.cend())
        throw RemoteError(QStringLiteral("denied"), QStringLiteral("Contador %1 desconhecido").arg(contador));
    const QString existe = QStringLiteral("Select %1 from %2 where %1=:C").arg(QLatin1String(it->coluna), QLatin1String(it->tabela));
    // codes made by the clock in older rows may lie ahead of the counter: skip them
    for (;;) {
        // Number 42 gives "000042". The loop ends either at the first code that no row holds or,
        // once the counter passes 999999, at the seven-character code that throws. Every code
        // tried uses up its number, so gaps are normal.
        const QString codigo = QStringLiteral("%1").arg(db::nextNumber(c, contador), 6, 10, QLatin1Char('0'));
        if (codigo.size() > 6)
            throw RemoteError(QStringLiteral("sql"), QStringLiteral("Códigos de %1 esgotados").arg(contador));
        if (c.scalar(existe, {textoClientes("C", codigo)}).isNull())
            return codigo;
    }
}

bool GravaSenhaClienteAcesso(db::Connection &c, const QString &codigo, const QString &senha)
{
    // The login is read from the row instead of being taken from the caller, because it goes into
    // the hash together with the password. A missing row, or one with no login, answers false and
    // writes nothing.
    const QVariant login = c.scalar(QStringLiteral("Select Login from CLIENTEACESSOLOGIN where Codigo=:C"), {textoClientes("C", codigo)});
    if (login.isNull())
        return false;
    // The password is trimmed and put in upper case before hashing, so "abc" and "ABC" are the
    // same password. Any check against this column must prepare the text the same way.
    c.exec(QStringLiteral("Update CLIENTEACESSOLOGIN set Senha=:S where Codigo=:C"),
           {textoClientes("S", db::hashPassword(login.toString().trimmed(), senha.trimmed().toUpper())), textoClientes("C", codigo)});
    return true;
}

bool GravaSetorDoCliente(db::Connection &c, const QString &cnpj, const QString &tipoDeSetor, const QString &codigoDoSetor,
                         const QString &codigoDaCidade)
{
    // The three sector fields are written together, so a client never keeps the sector code of one
    // city with the key of another. The answer is false when no client has this key.
    return c.exec(QStringLiteral("update cliente set TipoDeSetor = :P0, CodigoDoSetor = :P1, CodigoDaCidade = :P2 where CNPJ = :P4"),
                  {textoClientes("P0", tipoDeSetor), textoClientes("P1", codigoDoSetor), textoClientes("P2", codigoDaCidade), textoClientes("P4", cnpj)}) > 0;
}

// Gives each group the position of its key in `chaves` and answers how many rows changed. It
// throws on the first unknown or foreign group, after earlier positions may have been written, so
// it relies on the caller's transaction to keep the order whole.
int GravaOrdemDosGrupos(db::Connection &c, const QString &filial, const QStringList &chaves)
{
    int mudados = 0;
    for (int i = 0; i < chaves.size(); ++i) {
        const data::DataPacket g = c.query(QStringLiteral("Select Filial, OrdemDoGrupo from Grupo where ChaveDoGrupo=:K"), {textoClientes("K", chaves[i])});
        if (g.rows.isEmpty())
            throw RemoteError(QStringLiteral("not-found"), QStringLiteral("Grupo %1 não existe").arg(chaves[i].trimmed()));
        // The branch is read from the stored group. The caller's right is checked against the
        // branch it names, so without this test a key of another branch could be slipped into the
        // list.
        if (g.rows.first().value(0).toString().trimmed() != filial.trimmed())
            throw RemoteError(QStringLiteral("denied"), QStringLiteral("Grupo %1 é de outra filial").arg(chaves[i].trimmed()));
        // Positions start at 1 and are padded to ten digits, the third key getting "0000000003".
        // The column is text, and without the zeros "10" would sort before "2".
        const QString ordem = QStringLiteral("%1").arg(i + 1, 10, 10, QLatin1Char('0'));
        // A group already in its place is not written, so sending the same order again answers 0.
        if (g.rows.first().value(1).toString().trimmed() == ordem)
            continue;
        c.exec(QStringLiteral("Update Grupo set OrdemDoGrupo=:O where ChaveDoGrupo=:K"), {textoClientes("O", ordem), textoClientes("K", chaves[i])});
        ++mudados;
    }
    return mudados;
}

// Maps a positional list onto the record in the fixed order of `campos`. A list that is too short
// leaves the rest empty, because value() gives an empty string past the end; extra items are
// ignored. The branch is not among the ten and stays as the struct sets it.
ClienteImportado clienteImportadoDe(const QStringList &v)
{
    ClienteImportado k;
    QString *campos[] = {&k.cnpj, &k.inscricao, &k.nome, &k.endereco, &k.bairro, &k.cidade, &k.uf, &k.cep, &k.telefone, &k.contato};
    for (int i = 0; i < 10; ++i)
        *campos[i] = v.value(i);
    return k;
}

// Writes one imported client as up to three rows: the client, its pickup address and, when there
// is a telephone, a contact. It does not look for an existing client first. All three must stand
// or fall together, which is left to the caller's transaction.
void ImportaCliente(db::Connection &c, const ClienteImportado &k, const QDateTime &cadastro)
{
    if (k.cnpj.trimmed().isEmpty())
        throw RemoteError(QStringLiteral("denied"), QStringLiteral("Cliente sem CNPJ/CPF"));
    QString cidade = k.cidade.trimmed();
    QString uf = k.uf.trimmed();
    // City and state are looked up as a pair and replaced as a pair, so a known city with the
    // wrong state also becomes SAO PAULO/SP. The street, district and postal code keep the
    // imported values.
    if (c.query(QStringLiteral("Select Cidade,Uf from Cidade where Cidade=:Cidade and Uf=:Uf"), {textoClientes("Cidade", cidade), textoClientes("Uf", uf)})
            .rows.isEmpty()) {
        cidade = QStringLiteral("SAO PAULO");
        uf = QStringLiteral("SP");
    }
    const QString ie = k.inscricao.trimmed().isEmpty() ? QStringLiteral("ISENTO") : k.inscricao;
    // The address parameters are named twice in the values, so the billing address starts as a
    // copy of the main one. Texts are cut to fixed lengths before binding, and the key is cut to
    // 20 here and in both inserts below; a different cut would separate the details from their
    // client.
    c.exec(QStringLiteral(
               "Insert into CLIENTE (Cnpj, Filial, Inscricao, Fantasia, RazaoSocial, Endereco, Bairro, Cidade, Uf, Cep, CobEndereco, "
               "CobBairro, CobCidade, CobUf, CobCep, Condicao, Cobranca, FaturamentoGrupo, Prazo, TaxaDeCobranca, ColetaAutomatica, "
               "ClassificacaoFiscal, ClienteBloqueado, Ativo, TipoDeCadastro, AgruparCtrc, DesmembraFaturPorCidade, TaxaBancaria, "
               "AvisoDeDebito, AgruparPor, PrazoApartirDa, Cadastro) values (:Cnpj, :Filial, :Inscricao, :Fantasia, :RazaoSocial, "
               ":Endereco, :Bairro, :Cidade, :Uf, :Cep, :Endereco, :Bairro, :Cidade, :Uf, :Cep, 'FATURADO', 'BANCO', '001', 30, 'SIM', "
               "'NAO', '352', 'NAO', 'SIM', 'CLIENTE', 'NAO', 'NAO', 'NAO', 'NAO', 'FATURA', 'FATURA', :Cadastro)"),
           {textoClientes("Cnpj", k.cnpj.left(20)), textoClientes("Filial", k.filial), textoClientes("Inscricao", ie.left(20)), textoClientes("Fantasia", k.nome.left(10)),
            textoClientes("RazaoSocial", k.nome.left(60)), textoClientes("Endereco", k.endereco.left(60)), textoClientes("Bairro", k.bairro.left(60)),
            textoClientes("Cidade", cidade), textoClientes("Uf", uf), textoClientes("Cep", k.cep.left(9)),
            Param{QStringLiteral("Cadastro"), cadastro, FieldType::DateTime}});
    // Uses the city and state after the fallback, so that the pickup address agrees with the
    // client row.
    c.exec(QStringLiteral("Insert into CLIENTECOLETA (Cnpj,Endereco,Bairro,Cidade,Uf,Cep)  Values (:Cnpj,:Endereco,:Bairro,:Cidade,:Uf,:Cep) "),
           {textoClientes("Cnpj", k.cnpj.left(20)), textoClientes("Endereco", k.endereco.left(60)), textoClientes("Bairro", k.bairro.left(60)), textoClientes("Cidade", cidade),
            textoClientes("Uf", uf), textoClientes("Cep", k.cep.left(9))});
    // The test is on the telephone alone: a contact name without a number writes no row.
    if (!k.telefone.trimmed().isEmpty())
        c.exec(QStringLiteral("Insert Into CLIENTECONTATO (Cnpj,TipoDeContato,Contato,Nome) Values (:Cnpj,:TipoDeContato,:Contato,:Nome)"),
               {textoClientes("Cnpj", k.cnpj.left(20)), textoClientes("TipoDeContato", QStringLiteral("TELEFONE COMERCIAL")),
                textoClientes("Contato", k.telefone.trimmed().left(60)), textoClientes("Nome", k.contato.trimmed().left(60))});
}

// Inserts one client from 21 values given in the order of `colunas`. The key may not be blank; the
// other values are optional, and some have defaults. Values missing at the end of the list are
// read as null. No lookup for an existing client is made here:
// ImportaPartesDosConhecimentosAntigos does its own before calling.
void ImportaClienteAntigo(db::Connection &c, const QVariantList &v, const QDateTime &agora)
{
    // This array, `larguras` and the loop limit of 21 go together by index: a new column needs a
    // change in all three, at the same position.
    static const char *colunas[] = {"Cnpj", "Inscricao", "Fantasia", "RazaoSocial", "TipoDeEndereco", "Endereco", "Numero", "Bairro",
                                    "Cidade", "Uf", "Cep", "CobTipoDeEndereco", "CobEndereco", "CobNumero", "CobBairro", "CobCidade",
                                    "CobUf", "CobCep", "Prazo", "ClassificacaoFiscal", "Cadastro"};
    // The zeros stand at Prazo and Cadastro, which are bound as a number and a date before the
    // general branch is reached. Were they bound as text, a width of 0 would cut them to nothing.
    static const int larguras[] = {20, 20, 30, 60, 26, 60, 40, 60, 60, 2, 9, 26, 60, 40, 60, 60, 2, 9, 0, 10, 0};
    if (v.value(0).toString().trimmed().isEmpty())
        throw RemoteError(QStringLiteral("denied"), QStringLiteral("Cliente sem CNPJ/CPF"));
    // Column names and parameter marks are collected side by side from the fixed list, so the
    // statement always has as many marks as columns and no imported text enters the SQL.
    QStringList nomes, marcas;
    data::Params p;
    for (int i = 0; i < 21; ++i) {
        const QString n = QString::fromLatin1(colunas[i]);
        nomes << n;
        marcas << u':' + n;
        if (n == u"Prazo")
            p << Param{n, v.value(i).isNull() ? QVariant() : QVariant(v.value(i).toInt()), FieldType::Integer};
        else if (n == u"Cadastro") {
            // Tried first as a date with time, then as a plain date, which becomes the start of
            // that day. If neither is valid, `agora` is stored, so the column is never left null.
            QDateTime d = v.value(i).toDateTime();
            if (!d.isValid())
                d = v.value(i).toDate().startOfDay();
            p << Param{n, d.isValid() ? d : agora, FieldType::DateTime};
        } else if (n == u"ClassificacaoFiscal")
            p << textoClientes("ClassificacaoFiscal", v.value(i).toString().trimmed().isEmpty() ? QStringLiteral("353") : v.value(i).toString().left(10));
        else
            p << textoClientes(colunas[i], v.value(i).toString().left(larguras[i]));
    }
    c.exec(QStringLiteral("Insert into CLIENTE (%1) values (%2)").arg(nomes.join(u','), marcas.join(u',')), p);
}

// Registers the parties found on old bills of lading as clients and counts what happened to them.
// Each new one goes through ImportaClienteAntigo with a term of 0, an empty tax class, which that
// function turns into "353", and no registration date, which it turns into `agora`.
ResultadoDasPartesAntigas ImportaPartesDosConhecimentosAntigos(db::Connection &c, const data::DataPacket &partes, const QDateTime &agora)
{
    static const char *colunas[] = {"Cnpj", "Inscricao", "Fantasia", "RazaoSocial", "Endereco", "Bairro", "Cidade", "Uf", "Cep"};
    int indice[9];
    // Columns are found by name, so their order in the packet does not matter. All nine are looked
    // up before any row is written, and a missing one is reported by its name.
    for (int i = 0; i < 9; ++i) {
        indice[i] = partes.indexOf(QLatin1String(colunas[i]));
        if (indice[i] < 0)
            throw RemoteError(QStringLiteral("bad-args"), QStringLiteral("ImportarClientesDosConhecimentos: sem a coluna %1").arg(QLatin1String(colunas[i])));
    }
    ResultadoDasPartesAntigas r;
    QSet<QString> vistos;
    for (const data::Row &linha : partes.rows) {
        const auto campo = [&](int i) { return linha.value(indice[i]).toString().trimmed(); };
        // Only the digits count, so the same party written with and without punctuation comes out
        // as one document. Any length other than 11 or 14 is invalid before check digits are
        // looked at.
        const QString digitos = shell::ApenasDigitos(campo(0));
        const QString documento = digitos.size() == 11 || digitos.size() == 14 ? shell::FormataDocumento(digitos) : QString();
        if (documento.isEmpty() || !shell::ValidaCnpjCpf(documento)) {
            ++r.invalidos;
            continue;
        }
        // Repeats are dropped after the validity test and are not counted. Five rows holding one
        // new document twice, one registered document and two unreadable ones give 1 new, 1
        // existing and 2 invalid.
        if (vistos.contains(documento))
            continue;
        vistos.insert(documento);
        // Looked up in the formatted layout, the form in which the key is also inserted.
        if (!c.query(QStringLiteral("Select Cnpj from CLIENTE where Cnpj=:Cnpj"), {textoClientes("Cnpj", documento)}).rows.isEmpty()) {
            ++r.existentes;
            continue;
        }
        // street type, number and term empty as the DOS clients came; the billing address is the same
        ImportaClienteAntigo(c, {documento, campo(1), campo(2), campo(3), QString(), campo(4), QString(), campo(5), campo(6), campo(7),
                                 campo(8), QString(), campo(4), QString(), campo(5), campo(6), campo(7), campo(8), 0, QString(), QVariant()},
                             agora);
        ++r.novos;
    }
    return r;
}

namespace {

void registraServidorClientes(appserver::Server &server, appserver::DbService *database)
{
    // The methods below are registered even without a database service; only the providers and the
    // menu seed depend on it.
    if (database) {
        registraProvidersClientes(*database);
        auto c = database->database().acquire();
        semeiaMenu(*c);
    }
    auto &m = server.methods();
    const QString comercial = identidadeClientes(remote::identity::Comercial);
    const QString operacional = identidadeClientes(remote::identity::Operacional);
    const QString cadastro = identidadeClientes(remote::identity::OperacionalCadastro);

    using appserver::MethodRight;
    // a number handed out only moves a counter on; the row it keys is written under its own rights
    m.add(comercial, QStringLiteral("ProximaChaveCliente"), MethodRight::anyUser(), [](appserver::CallContext &ctx, appserver::CallArgs &) {
        return QVariant(ProximaChaveCliente(ctx.db()));
    });
    // Restricted to one login because it replaces the code of every client, not just the blank
    // ones.
    m.add(comercial, QStringLiteral("RenumerarCodigosClientes"), MethodRight::logins({QStringLiteral("MASTER")}),
          [](appserver::CallContext &ctx, appserver::CallArgs &) {
        return QVariant(RenumeraCodigosClientes(ctx.db()));
    });
    m.add(comercial, QStringLiteral("AtribuiCodigosDeClientes"), MethodRight::menu(telasQueAtribuemCodigos()),
          [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        // The call takes any number of arguments, each one a client key; none gives an empty
        // packet back.
        QStringList cnpjs;
        for (qsizetype i = 0; i < a.size(); ++i)
            cnpjs << a.text(i);
        return QVariant::fromValue(AtribuiCodigosDeClientes(ctx.db(), cnpjs));
    });
    m.add(comercial, QStringLiteral("ProximoCodigoClientes"), MethodRight::anyUser(), [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        return QVariant(ProximoCodigoClientes(ctx.db(), a.text(0)));
    });
    m.add(comercial, QStringLiteral("GravarSenhaClienteAcesso"), MethodRight::menu({QStringLiteral("Form_ClienteAcesso")}), [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        return QVariant(GravaSenhaClienteAcesso(ctx.db(), a.text(0), a.text(1)));
    });
    m.add(operacional, QStringLiteral("GravarSetorDoCliente"), MethodRight::menu({QStringLiteral("Form_ClienteEspecial")}), [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        return QVariant(GravaSetorDoCliente(ctx.db(), a.text(0), a.text(1), a.text(2), a.text(3)));
    });
    // Another branch's groups only for level "3" and above (the screen offers only the own branch below it).
    const auto filialPermitida = [](appserver::CallContext &ctx, const QString &filial) {
        // The user comes from the session and not from the arguments, so a caller cannot claim
        // another level or branch.
        const appserver::UserIdentity &u = ctx.session().user();
        if (nivelMinimo(u) < QLatin1String("3") && filial.trimmed() != u.branch.trimmed())
            throw RemoteError(QStringLiteral("denied"), QStringLiteral("Somente a filial do usuário"));
    };
    // Sectors are deleted by level "9" and MASTER only, with their clients, ranges and group places.
    const MethodRight excluiSetor = MethodRight::rule(QStringLiteral("level 9 or MASTER"), [](appserver::CallContext &ctx) {
        const appserver::UserIdentity &u = ctx.session().user();
        if (u.level.trimmed() != u"9" && u.login.trimmed().compare(QLatin1String("MASTER"), Qt::CaseInsensitive) != 0)
            throw RemoteError(QStringLiteral("denied"),
                              QStringLiteral("Somente Usuário com direitos de Administrador está autorizado a deletar Setores"));
    });
    m.add(operacional, QStringLiteral("ExcluirSetor"), excluiSetor, [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        // The rows that refer to the sector go first and the sector last, so none is left pointing
        // at a key that is gone. The table names come from the fixed list. The answer tells
        // whether the sector itself existed.
        const data::Params k{textoClientes("K", a.text(0))};
        for (const char *t : {"SetorCliente", "SETORCEP", "GrupoSetor"})
            ctx.db().exec(QStringLiteral("Delete from %1 where ChaveDoSetor=:K").arg(QLatin1String(t)), k);
        return QVariant(ctx.db().exec(QStringLiteral("Delete from SETOR where ChaveDoSetor=:K"), k) > 0);
    });
    const MethodRight grupos = MethodRight::menu({QStringLiteral("Form_Grupos_Novo")});
    // `filialPermitida` is captured by value because this handler outlives the function that
    // registers it; a reference would dangle. The keys arrive as one text with a line for each
    // group, and empty lines are dropped so they do not take up a position.
    m.add(cadastro, QStringLiteral("GravarOrdemDosGrupos"), grupos, [filialPermitida](appserver::CallContext &ctx, appserver::CallArgs &a) {
        // Checks the branch the caller names; GravaOrdemDosGrupos then checks that each group
        // really belongs to it. Either test alone would leave a gap.
        filialPermitida(ctx, a.text(0));
        return QVariant(GravaOrdemDosGrupos(ctx.db(), a.text(0), a.text(1).split(u'\n', Qt::SkipEmptyParts)));
    });
    m.add(cadastro, QStringLiteral("ExcluirGrupo"), grupos, [filialPermitida](appserver::CallContext &ctx, appserver::CallArgs &a) {
        // Repeats for this method the limit that gruposDaPropriaFilial sets on deltas, since a
        // direct delete does not pass through a provider.
        if (nivelMinimo(ctx.session().user()) < QLatin1String("3"))
            throw RemoteError(QStringLiteral("denied"),
                              QStringLiteral("Somente Usuário com direitos de Administrador está autorizado a deletar Setores"));
        // The branch is read from the group and not sent by the caller. A group that is already
        // gone answers false instead of raising an error.
        const QVariant filial = ctx.db().scalar(QStringLiteral("Select Filial from Grupo where ChaveDoGrupo=:K"), {textoClientes("K", a.text(0))});
        if (filial.isNull())
            return QVariant(false);
        filialPermitida(ctx, filial.toString());
        // The group's sectors are removed before the group, so they are not left without an owner.
        ctx.db().exec(QStringLiteral("Delete from GrupoSetor where ChaveDoGrupo=:K"), {textoClientes("K", a.text(0))});
        ctx.db().exec(QStringLiteral("Delete from Grupo where ChaveDoGrupo=:K"), {textoClientes("K", a.text(0))});
        return QVariant(true);
    });
    const MethodRight importa = MethodRight::menu({QStringLiteral("Form_ImportarQuimbel")});
    // the former Windows and DOS clients come from their own screen
    m.add(comercial, QStringLiteral("ImportarClienteAntigo"), MethodRight::menu({QStringLiteral("Form_ImportarQuimbel"), QStringLiteral("Form_AntigoNovo")}), [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        QVariantList v;
        // Values are passed on with their types, because the term and the date are not read as
        // text. ImportarCliente below can use text() since all of its fields are strings.
        for (qsizetype i = 0; i < a.size(); ++i)
            v << a.value(i);
        ImportaClienteAntigo(ctx.db(), v, ctx.clock().now());
        return QVariant(true);
    });
    // ImportarClientesDosConhecimentos(packet of parties, new by reference, already registered by
    // reference, without a valid CNPJ/CPF by reference): all written or none.
    m.add(comercial, QStringLiteral("ImportarClientesDosConhecimentos"), MethodRight::menu({QStringLiteral("Form_AntigoNovo")}),
          [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        // The time comes from the call's clock and is read once, so all clients of one import
        // carry the same registration time.
        const ResultadoDasPartesAntigas r = ImportaPartesDosConhecimentosAntigos(ctx.db(), a.value(0).value<data::DataPacket>(), ctx.clock().now());
        // The counts are written back into arguments 1 to 3 only after the import has finished; an
        // exception leaves them untouched.
        a.set(1, r.novos);
        a.set(2, r.existentes);
        a.set(3, r.invalidos);
        return QVariant(true);
    });
    m.add(comercial, QStringLiteral("ImportarCliente"), importa, [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        QStringList v;
        for (qsizetype i = 0; i < a.size(); ++i)
            v << a.text(i);
        // The arguments must follow the ten-field order of clienteImportadoDe, starting with the
        // client key.
        ImportaCliente(ctx.db(), clienteImportadoDe(v), ctx.clock().now());
        return QVariant(true);
    });
}

} // namespace

} // namespace cv::registers::server

#include "appserver/Modules.h"
// Registered under a module name of its own, apart from the `registers` module, although both add
// methods to the same Comercial identity; their method names must therefore differ.
CV_SERVER_MODULE(registers_clientes, cv::registers::server::registraServidorClientes)
