#include "edi/server/ServidorEdi.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "billoflading/server/SeguidoresDaOcorrencia.h"
#include "edi/import/LeituraEdi.h"
#include "edi/server/FilaDeOcorrenciasEdi.h"
#include "platform/data/Provider.h"
#include "platform/remote/ServerIdentities.h"

#include <QHash>

namespace cv::edi::server {

namespace {

using data::Param;
using data::Params;

[[noreturn]] void recusa(const QString &m) { throw data::RemoteError(QStringLiteral("denied"), m); }

// One INSERT per record table, its parameters by position.
QString insercao(const QString &tabela, const QStringList &colunas)
{
    QStringList p;
    p.reserve(colunas.size());
    for (qsizetype i = 0; i < colunas.size(); ++i)
        p.append(QStringLiteral(":p%1").arg(i));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(u','), p.join(u','));
}

}  // namespace

QString chaveLivre(db::Connection &c, const QString &tabela, QDateTime agora)
{
    agora.setTime(QTime(agora.time().hour(), agora.time().minute(), agora.time().second()));
    for (;;) {
        const QString chave = agora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Chave = :Chave").arg(tabela), {Param{QStringLiteral("Chave"), chave}})
                .toLongLong()
            == 0)
            return chave;
        agora = agora.addSecs(1);
    }
}

ArquivoImportado importaArquivoEdi(db::Connection &c, const QString &nome, const QStringList &linhas, const QDateTime &agora,
                                   const QString &login, const std::function<void()> &depoisDasLinhas)
{
    ArquivoImportado out;
    // The lock of the file register's first row would not cover an empty table: the key's own
    // primary key refuses a second import that picked the same second meanwhile.
    out.chave = chaveLivre(c, QStringLiteral("EDIARQUIVO"), agora);
    ArquivoLido lido;
    try {
        lido = leArquivoEdi(out.chave, linhas, agora.date());
    } catch (const std::runtime_error &e) {
        recusa(QString::fromStdString(e.what()));
    }
    out.tipo = lido.tipo;
    out.observacoes = lido.observacoes;
    c.exec(QStringLiteral("INSERT INTO EDIARQUIVO (Chave, TipoDeArquivo, NomeDoArquivo, DataImportacao, ImportadoPor) "
                          "VALUES (:Chave, :Tipo, :Nome, :Data, :Login)"),
           {Param{QStringLiteral("Chave"), out.chave}, Param{QStringLiteral("Tipo"), lido.tipo},
            Param{QStringLiteral("Nome"), nome.right(100)}, Param{QStringLiteral("Data"), QDateTime(agora.date(), QTime(0, 0))},
            Param{QStringLiteral("Login"), login.left(20)}});
    const QString linha = QStringLiteral("INSERT INTO EDIARQUIVOMOVIMENTO (Chave, SequenciaLinha, Linha) VALUES (:Chave, :Seq, :Linha)");
    for (qsizetype i = 0; i < lido.linhas.size(); ++i)
        c.execUnread(linha, {Param{QStringLiteral("Chave"), out.chave},
                             Param{QStringLiteral("Seq"), QString::number(i + 1).rightJustified(5, u'0')},
                             Param{QStringLiteral("Linha"), lido.linhas[i]}});
    if (depoisDasLinhas)
        depoisDasLinhas();
    QHash<const RegistroEdi *, QString> sqlDe;
    Params p;
    for (const LinhaDeRegistro &r : lido.registros) {
        auto it = sqlDe.find(r.registro);
        if (it == sqlDe.end())
            it = sqlDe.insert(r.registro, insercao(r.registro->tabela, r.colunas));
        p.resize(r.valores.size());
        for (qsizetype i = 0; i < r.valores.size(); ++i)
            p[i] = Param{QStringLiteral("p%1").arg(i), r.valores[i]};
        c.execUnread(it.value(), p);
    }
    return out;
}

bool excluiArquivoEdi(db::Connection &c, const QString &chave)
{
    const Params k{Param{QStringLiteral("Chave"), chave}};
    for (const RegistroEdi &r : todosOsRegistros())
        c.exec(QStringLiteral("DELETE FROM %1 WHERE Chave = :Chave").arg(r.tabela), k);
    c.exec(QStringLiteral("DELETE FROM EDIARQUIVOMOVIMENTO WHERE Chave = :Chave"), k);
    return c.exec(QStringLiteral("DELETE FROM EDIARQUIVO WHERE Chave = :Chave"), k) > 0;
}

namespace {

struct LinhaDhl {
    QString codigo;
    QStringList colunas;
    QVariantList valores;
};

// The DHL file read strictly: the first malformed field refuses the whole file.
QList<LinhaDhl> lePreFaturaDhl(const QStringList &linhas)
{
    const text::FileLayout &layout = layoutEdi(QStringLiteral("dhl"));
    QList<LinhaDhl> out;
    bool cabecalho = false;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString codigo = linhas[i].left(3);
        if (codigo != u"000" && codigo != u"001" && codigo != u"002" && codigo != u"003")
            continue;
        if (codigo == u"000") {
            if (cabecalho)
                recusa(QString::fromUtf8("Linha %1 do arquivo: a pré-fatura tem um só cabeçalho (registro 000)").arg(i + 1));
            cabecalho = true;
        } else if (!cabecalho) {
            recusa(QString::fromUtf8("Linha %1 do arquivo: registro %2 antes do cabeçalho (registro 000)").arg(i + 1).arg(codigo));
        } else if (codigo != u"001" && (out.isEmpty() || (out.size() == 1 && out.first().codigo == u"000"))) {
            recusa(QString::fromUtf8("Linha %1 do arquivo: registro %2 antes da pré-fatura (registro 001)").arg(i + 1).arg(codigo));
        }
        const text::RecordLayout &r = layout.record(codigo);
        // a sender that trims its trailing blanks still sends them
        const QString linha = linhas[i].leftJustified(r.width(), u' ');
        text::ParsedRecord lido(r, QStringView(linha), int(i + 1));
        LinhaDhl l;
        l.codigo = codigo;
        for (size_t k = 0; k < r.fields().size(); ++k) {
            const text::FieldSpec &f = r.fields()[k];
            try {
                l.valores.append(lido.value(int(k)));
            } catch (const text::FixedWidthError &e) {
                recusa(QString::fromUtf8("Linha %1 do arquivo, posições %2-%3 (%4): \"%5\" não é um valor válido")
                           .arg(e.line)
                           .arg(e.start)
                           .arg(e.end)
                           .arg(f.name, e.found));
            }
            l.colunas.append(f.name);
        }
        out.append(l);
    }
    if (!cabecalho)
        recusa(QString::fromUtf8("O arquivo não tem o cabeçalho da pré-fatura (registro 000)"));
    return out;
}

}  // namespace

QString importaPreFaturaDhl(db::Connection &c, const QStringList &linhas, const QDateTime &agora)
{
    const QList<LinhaDhl> lidas = lePreFaturaDhl(linhas);
    const QString chave = chaveLivre(c, QStringLiteral("EdiDHLReg000"), agora);
    QString sequencia001;
    for (const LinhaDhl &l : lidas) {
        QStringList colunas{QStringLiteral("Chave")};
        QVariantList valores{chave};
        const Params doArquivo{Param{QStringLiteral("Chave"), chave}};
        if (l.codigo == u"001") {
            // numbered by the server under the file, in place of a workstation's tick count
            sequencia001 = db::nextInGroup(c, QStringLiteral("EdiDHLReg001"), QStringLiteral("Sequencia001"), 5, doArquivo);
            colunas << QStringLiteral("Sequencia001");
            valores << sequencia001;
        } else if (l.codigo != u"000") {
            const QString propria = QStringLiteral("Sequencia") + l.codigo;
            colunas << QStringLiteral("Sequencia001") << propria;
            valores << sequencia001
                    << db::nextInGroup(c, QStringLiteral("EdiDHLReg") + l.codigo, propria, 5,
                                       {Param{QStringLiteral("Chave"), chave}, Param{QStringLiteral("Sequencia001"), sequencia001}});
        }
        colunas << QStringLiteral("C01TipoDeRegistro") << l.colunas;
        valores << l.codigo << l.valores;
        Params p;
        for (qsizetype i = 0; i < valores.size(); ++i)
            p.append(Param{QStringLiteral("p%1").arg(i), valores[i]});
        c.exec(insercao(QStringLiteral("EdiDHLReg") + l.codigo, colunas), p);
        if (l.codigo == u"000")
            db::lockRow(c, QStringLiteral("EdiDHLReg000"), doArquivo);
    }
    return chave;
}

QStringList cnpjsDaRegra(db::Connection &c, const QString &regra)
{
    QStringList out;
    for (const data::Row &r : c.query(QStringLiteral("SELECT Cnpj FROM CnpjDaRegra WHERE Regra = :Regra ORDER BY Sequencia"),
                                      {Param{QStringLiteral("Regra"), regra}})
                                  .rows)
        if (const QString v = r.value(0).toString().trimmed(); !v.isEmpty())
            out.append(v);
    return out;
}

QString contadorInvalido(const QString &valor)
{
    for (QChar ch : valor.trimmed())
        if (!ch.isDigit() || ch.unicode() > 127)
            return QString::fromUtf8("O contador \"%1\" deve ter só algarismos").arg(valor.trimmed());
    return {};
}

// The file's lines travel as one text, each ended by a line feed (none is inside a line).
QStringList linhasDoArgumento(const QVariant &v)
{
    QStringList l = v.toString().split(u'\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// A received file is capped before the call's transaction opens.
void limitaLinhas(const QStringList &linhas)
{
    if (linhas.isEmpty())
        recusa(QString::fromUtf8("O arquivo está vazio"));
    if (linhas.size() > kMaximoDeLinhas)
        recusa(QString::fromUtf8("O arquivo tem mais de %1 linhas").arg(kMaximoDeLinhas));
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].size() > kMaximoPorLinha)
            recusa(QString::fromUtf8("A linha %1 do arquivo tem mais de %2 caracteres").arg(i + 1).arg(kMaximoPorLinha));
}

namespace {

// The nested datasets of one tree under the row of `pai` (empty: the file row).
QList<db::DetailDef> detalhes(const QList<RegistroEdi> &arvore, const QString &pai)
{
    QList<db::DetailDef> out;
    for (const RegistroEdi &r : arvore) {
        if (r.pai != pai)
            continue;
        db::DetailDef d;
        d.field = r.conjunto;
        QStringList onde{QStringLiteral("Chave = :Chave")};
        d.links.append({QStringLiteral("Chave"), QStringLiteral("Chave")});
        for (qsizetype i = 0; i + 1 < r.sequencias.size(); ++i) {
            onde.append(r.sequencias[i] + QStringLiteral(" = :") + r.sequencias[i]);
            d.links.append({r.sequencias[i], r.sequencias[i]});
        }
        d.sql = QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3").arg(r.tabela, onde.join(QStringLiteral(" AND ")), r.sequencias.join(u','));
        d.details = detalhes(arvore, r.codigo);
        out.append(d);
    }
    return out;
}

db::ProviderDef providerEdi()
{
    db::ProviderDef p;
    p.name = QLatin1String(ProviderEdi);
    p.sql = QStringLiteral("Select * From EDIARQUIVO where Chave=:P0");
    p.details.append(db::DetailDef{QStringLiteral("SQLDataSet_EdiArquivoMovimento"),
                                   QStringLiteral("SELECT * FROM EDIARQUIVOMOVIMENTO WHERE Chave = :Chave ORDER BY SequenciaLinha"),
                                   {{QStringLiteral("Chave"), QStringLiteral("Chave")}},
                                   {}});
    for (const char *tipo : {"NOTFIS", "RELPEN", "PREFAT", "RELCON"})
        p.details += detalhes(registrosDoTipo(QLatin1String(tipo)), QString());
    // The tree is the import's; a file goes whole through ExcluirArquivoEdi, since a nested
    // delta would reach only the rows the screen holds.
    p.readOnly = true;
    return p;
}

db::ProviderDef providerDhl()
{
    db::ProviderDef p;
    p.name = QStringLiteral("DataSetProvider_DHLReg000");
    p.sql = QStringLiteral("Select * from EdiDHLReg000 where Chave=:Chave");
    const QList<db::DetailDef::Link> doPai{{QStringLiteral("Chave"), QStringLiteral("Chave")},
                                           {QStringLiteral("Sequencia001"), QStringLiteral("Sequencia001")}};
    db::DetailDef d001{QStringLiteral("SQLDataSet_DHLReg001"),
                       QStringLiteral("SELECT * FROM EdiDHLReg001 WHERE Chave = :Chave ORDER BY Sequencia001"),
                       {{QStringLiteral("Chave"), QStringLiteral("Chave")}},
                       {}};
    d001.details = {db::DetailDef{QStringLiteral("SQLDataSet_DHLReg002"),
                                  QStringLiteral("SELECT * FROM EdiDHLReg002 WHERE Chave = :Chave AND Sequencia001 = :Sequencia001 ORDER BY Sequencia002"),
                                  doPai, {}},
                    db::DetailDef{QStringLiteral("SQLDataSet_DHLReg003"),
                                  QStringLiteral("SELECT * FROM EdiDHLReg003 WHERE Chave = :Chave AND Sequencia001 = :Sequencia001 ORDER BY Sequencia003"),
                                  doPai, {}}};
    p.details = {d001};
    // the pre-invoice as received: the conference and the invoicing read it, nothing writes it
    p.readOnly = true;
    return p;
}

// The installation's rule CNPJs: only level 9 and the built-in logins change them; the server
// numbers a new row within the whole table.
db::ProviderDef providerCnpjDaRegra()
{
    db::ProviderDef p;
    p.name = QStringLiteral("DataSetProvider_CnpjDaRegra");
    p.sql = QStringLiteral("Select * From CnpjDaRegra order by Regra, Sequencia");
    db::NumberedField n;
    n.field = QStringLiteral("Sequencia");
    n.counter = QStringLiteral("CnpjDaRegra");
    n.always = true;
    p.numbered = {n};
    p.checkWrite = [](const data::Delta &delta, const db::ProviderWriter &w) {
        const QString login = w.login.trimmed().toUpper();
        if (w.level.trimmed() != u"9" && login != u"MASTER" && login != u"ADMINISTRADOR")
            recusa(QString::fromUtf8("Só os usuários de nível 9 alteram os Cnpjs das regras da instalação"));
        // the server numbers a row once; a change never moves it to another number
        for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("CnpjDaRegra"), QStringLiteral("Sequencia")))
            if (r.kind == data::UpdateKind::Modify && r.carried && r.after.isValid() && r.after != r.before)
                recusa(QString::fromUtf8("A sequência de uma regra é dada pelo servidor"));
    };
    return p;
}

db::ProviderDef providerOcorrenciaCliente()
{
    db::ProviderDef p;
    p.name = QLatin1String(ProviderOcorrenciaCliente);
    p.sql = QStringLiteral("Select * From OCORRENCIACLIENTE");
    p.writeMenu = {QStringLiteral("Form_OcorrenciaCliente")};
    p.checkWrite = [](const data::Delta &delta, const db::ProviderWriter &) {
        // The writers stop on a counter that is not a number.
        for (const char *col : {"Doccob", "Concob", "Ocoren", "Conemb"})
            for (const db::WrittenRow &w : db::writtenRows(delta, QStringLiteral("OCORRENCIACLIENTE"), QLatin1String(col)))
                if (w.kind != data::UpdateKind::Delete && w.carried)
                    if (const QString m = contadorInvalido(w.after.toString()); !m.isEmpty())
                        recusa(m);
        // The folder and the layout names are the installation's: no screen changes them.
        for (const char *col : {"Diretorio", "LayoutNotFis", "LayoutConemb", "LayoutDocCob", "LayoutConCob", "LayoutOcoren"})
            for (const db::WrittenRow &w : db::writtenRows(delta, QStringLiteral("OCORRENCIACLIENTE"), QLatin1String(col)))
                if (w.carried && ((w.kind == data::UpdateKind::Modify && w.before != w.after)
                                  || (w.kind == data::UpdateKind::Insert && !w.after.toString().trimmed().isEmpty())))
                    recusa(QString::fromUtf8("A pasta e os layouts do cliente EDI são dados da instalação"));
    };
    return p;
}

void registraServidorEdi(appserver::Server &server, appserver::DbService *database)
{
    const QString edi = QLatin1String(remote::identity::Edi.progId);
    // (NomeDoArquivo, Linhas: one text, each line ended by LF, var TipoDeArquivo, var Observacoes:
    // the remarks, one a line) -> the file's key. The name is only stored; the
    // server opens no path. Lines are capped before the transaction; nothing is stored unless
    // the file row, its lines and every record row are.
    server.methods().add(
        edi, QStringLiteral("ImportarArquivoEdi"), appserver::MethodRight::menu({QStringLiteral("Form_Edi")}),
        [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
            const QStringList linhas = linhasDoArgumento(a.value(1));
            const ArquivoImportado r = importaArquivoEdi(ctx.db(), a.text(0), linhas, ctx.clock().now(),
                                                         ctx.session().user().login);
            a.set(2, r.tipo);
            a.set(3, r.observacoes.join(u'\n'));
            return r.chave;
        },
        [](const appserver::CallArgs &a) { limitaLinhas(linhasDoArgumento(a.value(1))); });
    // (Chave) -> true: the file with its lines and every record row, or false when no file has
    // that key. The right is the import screen's.
    server.methods().add(edi, QStringLiteral("ExcluirArquivoEdi"), appserver::MethodRight::menu({QStringLiteral("Form_Edi")}),
                         [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
                             return excluiArquivoEdi(ctx.db(), a.text(0));
                         });
    // (NomeDoArquivo, Linhas as for ImportarArquivoEdi) -> the key of the stored pre-invoice. The
    // file is read whole before anything is stored; a bad date or amount refuses all of it.
    server.methods().add(
        edi, QStringLiteral("ImportarPreFaturaDHL"), appserver::MethodRight::menu({QStringLiteral("Form_Edi")}),
        [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
            return importaPreFaturaDhl(ctx.db(), linhasDoArgumento(a.value(1)), ctx.clock().now());
        },
        [](const appserver::CallArgs &a) { limitaLinhas(linhasDoArgumento(a.value(1))); });
    // (Tipo, Cliente, Numero, Linhas: the queue rows "Filial;Lancamento", one a line, Reenviar
    // "SIM"/"NAO") -> true. Called once the file is whole at the workstation, which removes it when
    // this refuses: the server takes no path. The right is the export screen's; DuCôco's file is
    // confirmed with its own screen's right.
    server.methods().add(
        edi, QLatin1String(MetodoConfirmaArquivoEdi),
        appserver::MethodRight::menu({QStringLiteral("Form_EdiExportar"), QStringLiteral("Form_DucocoInfoEntregas")}),
        [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
            ConfirmacaoEdi conf;
            conf.tipo = a.text(0);
            conf.cliente = a.text(1);
            conf.numero = a.text(2);
            conf.linhas = linhasDoArgumento(a.value(3));
            conf.reenvio = a.text(4).trimmed() == QLatin1String("SIM");
            // each screen confirms only its own kind of file
            const bool ducoco = conf.tipo.trimmed().compare(QLatin1String("DUCOCO"), Qt::CaseInsensitive) == 0;
            const appserver::UserIdentity &u = ctx.session().user();
            if (!appserver::hasMenuRight(ctx.db(), u.login, u.level,
                                         {ducoco ? QStringLiteral("Form_DucocoInfoEntregas") : QStringLiteral("Form_EdiExportar")}))
                recusa(QString::fromUtf8("Acesso negado a este arquivo EDI"));
            confirmaArquivoEdi(ctx.db(), conf, ctx.session().user().branch);
            return true;
        });
    // the shippers that follow their goods by EDI learn of every occurrence in its own transaction
    billoflading::server::seguirOcorrencias(
        {[](db::Connection &c, const billoflading::server::OcorrenciaNoConhecimento &o) {
             enfileiraOcorrenciaEdi(c, {o.filial, o.lancamento, o.filialLancamento, o.controle, o.serie, o.codigo, o.data});
         },
         [](db::Connection &c, const QString &filial, const QString &lancamento) { retiraOcorrenciaEdiNaoEnviada(c, filial, lancamento); }});
    if (!database)
        return;
    database->providers(edi).add(providerEdi());
    database->providers(edi).add(providerDhl());
    database->providers(edi).add(providerCnpjDaRegra());
    database->providers(QLatin1String(remote::identity::Operacional.progId)).add(providerOcorrenciaCliente());
}

}  // namespace

}  // namespace cv::edi::server

CV_SERVER_MODULE(edi, cv::edi::server::registraServidorEdi)
