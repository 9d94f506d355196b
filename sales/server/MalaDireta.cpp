// The direct-mail road's part of the commercial server: the register's and the campaigns'
// providers, TornaCliente, their demo rows and menu rows.

#include "sales/server/MalaDireta.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "platform/net/Smtp.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"
#include "sales/marketing/Consultas.h"
#include "shell/ConsultaComum.h"
#include "shell/Validacao.h"

namespace cv::sales::server {

namespace msql = marketing::sql;
using data::FieldType;
using data::Param;
using data::Params;
using data::RemoteError;
using data::UpdateKind;

namespace {

QString md(const char *t) { return QString::fromUtf8(t); }
// Each parameter made here is typed as text, even when its value is empty; a date needs a Param of
// its own, as Cadastro has in TornaCliente.
Param pmd(const char *nome, const QVariant &v) { return Param{QString::fromLatin1(nome), v, FieldType::String}; }
const QString kComercialMala = QString::fromLatin1(remote::identity::Comercial.progId);

// Rows of another branch are neither changed nor deleted, and a new one is the session's.
void daFilialDaMala(const data::Delta &delta, const db::ProviderWriter &w, const char *tabela)
{
    // The kind of write decides what the branch column may hold. An insert may leave it blank, for
    // the provider's stamp, or name the session's branch; a change or a deletion must carry the
    // stored branch, which must be the session's, and a change may not move the row elsewhere. For
    // a session of "01", an insert with "" passes, while one with "02" or a change from "01" to
    // "02" is denied.
    for (const db::WrittenRow &r : db::writtenRows(delta, QLatin1String(tabela), QStringLiteral("Filial"))) {
        const QString propria = w.branch.trimmed();
        const bool nova = r.kind == UpdateKind::Insert;
        const QString dada = (nova ? r.after : r.before).toString().trimmed();
        if ((nova && !dada.isEmpty() && dada != propria) || (!nova && (!r.carried || dada != propria))
            || (r.kind == UpdateKind::Modify && r.after.toString().trimmed() != propria))
            throw RemoteError(QStringLiteral("denied"), QStringLiteral("Somente a filial do usuário"));
    }
}

// A contact is a prospect until TornaCliente says otherwise: its mark is never typed; contacts
// are not deleted (the screen offers no deletion); a mail address is one an SMTP server takes.
void regraDaMala(const data::Delta &delta, const db::ProviderWriter &w)
{
    // The branch is checked first, so a row of another branch is refused for that reason whatever
    // else is wrong with it.
    daFilialDaMala(delta, w, "ClienteMalaDireta");
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("ClienteMalaDireta"), QStringLiteral("Cliente"))) {
        if (r.kind == UpdateKind::Delete)
            throw RemoteError(QStringLiteral("denied"), md("Contatos da mala direta não são excluídos"));
        const QString depois = r.after.toString().trimmed();
        // An insert may leave the mark blank or say "NAO". A change passes when the mark is not
        // carried or comes back with the same text, so a screen that resends the whole row can
        // still save the other fields.
        if ((r.kind == UpdateKind::Insert && !depois.isEmpty() && depois != u"NAO")
            || (r.kind == UpdateKind::Modify && r.carried && depois != r.before.toString().trimmed()))
            throw RemoteError(QStringLiteral("denied"), md("Somente \"Tornar um Cliente\" marca o contato como cliente"));
    }
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("ClienteMalaDireta"), QStringLiteral("Email"))) {
        // A blank address is accepted; for any other, the text mailAddressProblem returns becomes
        // the reason shown in the refusal.
        const QString email = r.after.toString().trimmed();
        if (r.kind != UpdateKind::Delete && !email.isEmpty())
            if (const QString problema = net::mailAddressProblem(email); !problema.isEmpty())
                throw RemoteError(QStringLiteral("check"), md("E-mail inválido: %1").arg(problema));
    }
    // TornaCliente and the campaigns' participants find a contact by branch and code, so a code
    // changed afterwards would leave them pointing at nothing. The texts are compared trimmed, so
    // a code sent back with padding passes. Inserts are left to the numbering.
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("ClienteMalaDireta"), QStringLiteral("CodigoDoCliente")))
        if (r.kind == UpdateKind::Modify && r.carried && r.after.toString().trimmed() != r.before.toString().trimmed())
            throw RemoteError(QStringLiteral("denied"), md("O código do contato é gravado pelo servidor"));
}

// Covers the campaign's own row: the branch rule, then a code that stays as numbered, since
// participants and notes are linked by it. Unlike regraDaMala, it does not refuse a deletion.
void regraDaCampanhaDaMala(const data::Delta &delta, const db::ProviderWriter &w)
{
    daFilialDaMala(delta, w, "ClienteMalaDiretaCampanha");
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("ClienteMalaDiretaCampanha"), QStringLiteral("CodigoDaCampanha")))
        if (r.kind == UpdateKind::Modify && r.carried && r.after.toString().trimmed() != r.before.toString().trimmed())
            throw RemoteError(QStringLiteral("denied"), md("O código da campanha é gravado pelo servidor"));
}

// Builds a detail level whose link columns have the same name in the master and in the detail,
// which is why each name is given twice to the pair.
db::DetailDef detalheDaMala(const char *campo, const char *texto, std::initializer_list<const char *> ligacoes)
{
    db::DetailDef d{QString::fromLatin1(campo), md(texto), {}, {}};
    for (const char *l : ligacoes)
        d.links.append({QString::fromLatin1(l), QString::fromLatin1(l)});
    return d;
}

void registraProvedoresDaMala(appserver::DbService &db)
{
    db::ProviderRegistry &r = db.providers(kComercialMala);

    db::ProviderDef mala{md(msql::ProviderClienteMala), md(msql::MalaVazia), false, false, {}, {}};
    mala.statements = {md(msql::MalaPorRazaoSocial), md(msql::MalaPorFantasia), md(msql::MalaPorCodigo)};
    // The counter is kept per branch, named by table and branch as in "ClienteMalaDireta.01", so
    // two branches can each hold a contact with the same code. Contacts are therefore looked up by
    // Filial and CodigoDoCliente together.
    db::NumberedField codigo{QStringLiteral("CodigoDoCliente"), QStringLiteral("ClienteMalaDireta"), QStringLiteral("Filial")};
    codigo.always = true;
    mala.numbered << codigo;
    // The branch and the registration date come from the server, not from the screen.
    mala.stamped << db::StampedField{QStringLiteral("Filial"), db::StampedField::From::Branch}
                 << db::StampedField{QStringLiteral("DataDeCadastro"), db::StampedField::From::Today};
    mala.checkWrite = regraDaMala;
    mala.writeMenu = {md(msql::TelaClienteMala)};
    mala.allOrNothing = true;
    mala.servedRowsOnly = true;
    r.add(mala);

    db::ProviderDef campanha{md(msql::ProviderCMDCampanha), md(msql::CampanhasVazias), false, false, {}, {}};
    campanha.statements = {md(msql::CampanhasPorNome), md(msql::CampanhasPorMaterial), md(msql::CampanhasPorCodigo)};
    // Three levels: campaign, participants, notes. A note needs CodigoDoCliente among its links as
    // well, or it would show under every participant of the campaign. The notes are nested before
    // the participants join the campaign's definition, because the list takes a copy.
    db::DetailDef participantes = detalheDaMala("SQLDataSet_CMDCEnviar", msql::ParticipantesDaCampanha, {"Filial", "CodigoDaCampanha"});
    participantes.details << detalheDaMala("SQLDataSet_CMDCEnviarObs", msql::NotasDoParticipante, {"Filial", "CodigoDaCampanha", "CodigoDoCliente"});
    campanha.details << participantes;
    db::NumberedField codigoDaCampanha{QStringLiteral("CodigoDaCampanha"), QStringLiteral("ClienteMalaDiretaCampanha"), QStringLiteral("Filial")};
    codigoDaCampanha.always = true;
    // A note's line has no branch column to count by, unlike the two codes: it is counted inside
    // its master, the participant.
    db::NumberedField linha{QStringLiteral("Linha"), QStringLiteral("ClienteMalaDiretaCampanhaObs")};
    linha.perMaster = true;
    campanha.numbered << codigoDaCampanha << linha;
    campanha.stamped << db::StampedField{QStringLiteral("Filial"), db::StampedField::From::Branch};
    campanha.checkWrite = regraDaCampanhaDaMala;
    campanha.writeMenu = {md(msql::TelaCampanha)};
    r.add(campanha);
}

// Does nothing without a database or on one that is not the demo's. Rows already there are kept,
// so it can run at each start; rows, counters and menu take effect together with the commit at the
// end.
void semeiaMalaDiretaDaDemo(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    auto conexao = database->database().acquire();
    db::Connection &c = *conexao;
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    // The values below match these columns by position, so a column added here needs its value at
    // the same place. The fax is the blank telephone mask and the site is empty; TornaCliente
    // skips both.
    const QStringList colunas{md("Filial"), md("CodigoDoCliente"), md("Fantasia"), md("RazaoSocial"), md("DataDeCadastro"), md("TipoDeEndereco"),
                              md("Endereco"), md("Numero"), md("Bairro"), md("Cidade"), md("Uf"), md("Cep"), md("Telefone"), md("Fax"),
                              md("Email"), md("Site"), md("PessoalEmail"), md("Cliente")};
    // a prospect with a telephone and an e-mail, so the demo's client gets two contacts
    db::insertIfMissing(c, md("ClienteMalaDireta"), {md("Filial"), md("CodigoDoCliente")}, colunas,
                        {md("01"), md("000000008401"), md("PAPELARIA ARCO"), md("PAPELARIA ARCO IRIS LTDA"), QDateTime(QDate(2026, 1, 12), QTime(0, 0)),
                         md("RUA"), md("DOS ANDRADAS"), md("455"), md("SANTA IFIGENIA"), md("SAO PAULO"), md("SP"), md("01208000"),
                         md("(11)3221-4567"), md("(  )    -    "), md("compras@arcoiris.com.br"), QString(), md("MARINA COSTA"), md("NAO")});
    // The row was inserted with a fixed code, outside the numbering; the counter is moved up to it
    // so that a later contact of branch 01 is not given 000000008401 again.
    db::advanceCounter(c, md("ClienteMalaDireta.01"), 8401);
    db::insertIfMissing(c, md("ClienteMalaDiretaCampanha"), {md("Filial"), md("CodigoDaCampanha")},
                        {md("Filial"), md("CodigoDaCampanha"), md("DataInicioDaCamapnha"), md("NomeDaCampanha"), md("MaterialEnviado"), md("Descricao")},
                        {md("01"), md("000000008401"), QDateTime(QDate(2026, 2, 2), QTime(0, 0)), md("VOLTA AS AULAS 2026"), md("CATALOGO DE SERVICOS"),
                         md("APRESENTAR A COLETA PROGRAMADA AS PAPELARIAS")});
    db::advanceCounter(c, md("ClienteMalaDiretaCampanha.01"), 8401);
    // The participant row repeats the contact's name and address instead of referring to them, and
    // its campaign and contact codes must be those of the two rows above.
    db::insertIfMissing(c, md("ClienteMalaDiretaCampanhaCliente"), {md("Filial"), md("CodigoDaCampanha"), md("CodigoDoCliente")},
                        {md("Filial"), md("CodigoDaCampanha"), md("CodigoDoCliente"), md("EtiquetaImpressa"), md("RazaoSocial"), md("TipoDeEndereco"),
                         md("Endereco"), md("Numero"), md("Bairro"), md("Cidade"), md("Uf"), md("Cep"), md("Telefone"), md("PessoalEmail")},
                        {md("01"), md("000000008401"), md("000000008401"), md("NAO"), md("PAPELARIA ARCO IRIS LTDA"), md("RUA"), md("DOS ANDRADAS"),
                         md("455"), md("SANTA IFIGENIA"), md("SAO PAULO"), md("SP"), md("01208000"), md("(11)3221-4567"), md("MARINA COSTA")});

    registers::server::SemeiaMenuDoModulo(c, "Comercial",
                                          {{"3064", "0500", "Cadastro de Cliente para Mala Direta", "001.864", msql::TelaClienteMala},
                                           {"3065", "0500", "Campanhas de Marketing", "001.865", msql::TelaCampanha}});
    // The grant names the items by the codes given just above, so a code changed in one call must
    // be changed in the other.
    registers::server::ConcedeAoPerfilDaDemo(c, "01", "Comercial", "CAMPANHAS", {"3064", "3065"});
    tx.commit();
}

// The method is registered even when there is no database; the providers are not.
void registraMalaDireta(appserver::Server &server, appserver::DbService *database)
{
    if (database)
        registraProvedoresDaMala(*database);
    // TornaCliente(Filial, CodigoDoCliente, Cnpj) -> the existing client's legal name, or an
    // empty text when a new client was created; the branch is the session's.
    server.methods().add(kComercialMala, QStringLiteral("TornaCliente"), appserver::MethodRight::menu({md(msql::TelaClienteMala)}),
                         [](appserver::CallContext &ctx, appserver::CallArgs &a) {
                             // Argument 0, the branch sent by the caller, is not read: the
                             // session's branch is used, so a user cannot turn another branch's
                             // contact into a client.
                             const ClienteTornado r = TornaCliente(ctx.db(), ctx.session().user().branch, a.text(1), a.text(2), ctx.clock().now());
                             return QVariant(r.criado ? QString() : r.razaoSocial);
                         });
}

} // namespace

// Checks the number, locks and reads the contact, links or creates the client, and marks the
// contact last. No transaction is opened here: the lock and the undoing of a half-made client rest
// on the one the connection is already in.
ClienteTornado TornaCliente(db::Connection &c, const QString &filial, const QString &codigoDoCliente, const QString &cnpj, const QDateTime &agora)
{
    const QString numero = shell::CpfDoTextoDoCnpj(cnpj.trimmed()).trimmed();
    // The digits serve the emptiness test alone, since a mask left unfilled still has its dots,
    // slash and dash. The search and the insert use numero, punctuation included.
    const QString digitos = QString(numero).remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digitos.isEmpty())
        throw RemoteError(QStringLiteral("check"), md("CNPJ ou CPF não pode ser branco"));
    const Params contato{pmd("Filial", filial.trimmed()), pmd("CodigoDoCliente", codigoDoCliente.trimmed())};
    // The number is validated when the setting reads exactly "NAO"; with any other value, a blank
    // one included, it goes on unchecked.
    if (c.scalar(md(msql::AceitaCnpjErradoDaFilial), {pmd("Filial", filial.trimmed())}).toString().trimmed() == u"NAO"
        && !shell::ValidaCnpjCpf(numero))
        throw RemoteError(QStringLiteral("check"), md("CNPJ ou CPF Está Incorreto, favor Verificar"));
    // the contact's row queues two sessions sending one prospect
    if (db::lockRow(c, md("ClienteMalaDireta"), contato) == 0)
        throw RemoteError(QStringLiteral("check"), md("Cliente não existe no Cadastro de Mala Direta!"));
    // Read after the lock, so the mark is the one an earlier session left. The lock found the row
    // by this same key, which is why the lambda below can take the first row without a test.
    const data::DataPacket linha = c.query(md(msql::ContatoDaMala), contato);
    const auto valor = [&](const char *coluna) {
        const int i = linha.indexOf(QLatin1String(coluna));
        return i < 0 ? QString() : linha.rows.first().value(i).toString().trimmed();
    };
    // Of two sessions sending the same prospect, the second arrives here after the first has
    // written "SIM" and stops before creating anything.
    if (valor("Cliente") == u"SIM")
        throw RemoteError(QStringLiteral("check"), md("Este contato já é um Cliente"));

    ClienteTornado r;
    const data::DataPacket existente = c.query(md(msql::ClienteDoCnpj), {pmd("Cnpj", numero)});
    if (!existente.rows.isEmpty()) {
        c.exec(md(msql::CodigoNoCliente), {pmd("CodigoDoCliente", codigoDoCliente.trimmed()), pmd("Cnpj", numero)});
        r.razaoSocial = existente.rows.first().value(1).toString().trimmed();
    } else {
        Params novo{pmd("Cnpj", numero), pmd("Filial", filial.trimmed()), Param{md("Cadastro"), agora, FieldType::DateTime},
                    pmd("CodigoDoCliente", codigoDoCliente.trimmed())};
        // Each name is both the contact's column and the parameter of the insert, so the two must
        // keep the same spelling.
        for (const char *coluna : {"Fantasia", "RazaoSocial", "TipoDeEndereco", "Endereco", "Numero", "Bairro", "Cidade", "Uf", "Cep"})
            novo << pmd(coluna, valor(coluna));
        c.exec(md(msql::InsereCliente), novo);
        // valor() trims what it reads, so the blank mask is trimmed too before comparing: "(  )
        // -    " becomes "(  )    -". Untrimmed, it would never match and an empty telephone would
        // be stored as a contact.
        const QString vazio = md("(  )    -    ");
        struct Contato { const char *tipo, *coluna; bool telefone; };
        for (const Contato &k : {Contato{"TELEFONE COMERCIAL", "Telefone", true}, Contato{"FAX", "Fax", true}, Contato{"E-MAIL", "Email", false},
                                 Contato{"SITE", "Site", false}}) {
            const QString v = valor(k.coluna);
            if (v.isEmpty() || (k.telefone && v == vazio.trimmed()))
                continue;
            c.exec(md(msql::InsereContato), {pmd("Cnpj", numero), pmd("TipoDeContato", md(k.tipo)), pmd("Contato", v), pmd("Nome", valor("PessoalEmail"))});
        }
        r.criado = true;
    }
    // Reached by both branches above; from here on the contact is refused as already a client.
    c.exec(md(msql::MarcaComoCliente), contato);
    return r;
}

} // namespace cv::sales::server

CV_SERVER_MODULE(vendas_mala_direta, cv::sales::server::registraMalaDireta)
CV_SERVER_MODULE(zz_vendas_mala_direta_demo, cv::sales::server::semeiaMalaDiretaDaDemo)
