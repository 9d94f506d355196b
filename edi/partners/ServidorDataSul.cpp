/*
 * Takes a DataSul remittance from import to freight bills on the server. The import stores the
 * file as a batch: one row in the batch table, a row for each line, and a correction row for each
 * "02" line that the clerk edits through the provider. Release checks the corrected recipients and
 * sets LoteLiberado; generation then registers recipients and onward carriers, writes or extends
 * the bills and sets GeradoCtrc. These two flags are the state all steps share: edits need both at
 * "NAO", generation needs a released batch, and deletion is refused once bills were generated. The
 * remote methods at the end hand these functions the session's user and branch and the server's
 * clock.
 */
#include "edi/partners/ServidorDataSul.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Providers.h"
#include "edi/Instalacao.h"
#include "edi/partners/DataSul.h"
#include "edi/server/ConhecimentoRecebido.h"
#include "edi/server/ServidorEdi.h"
#include "platform/data/Provider.h"
#include "platform/remote/ServerIdentities.h"
#include "shell/Validacao.h"

#include <stdexcept>

namespace cv::edi::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;

// Leaves by exception, so the code after a refused condition may rely on that condition. Functions
// that report a correctable problem return its message as text instead.
[[noreturn]] void recusaDataSul(const QString &m) { throw data::RemoteError(QStringLiteral("denied"), m); }

Param campoDs(const char *nome, const QString &v) { return Param{QLatin1String(nome), v}; }
QString sim(bool v) { return v ? QStringLiteral("SIM") : QStringLiteral("NAO"); }

const QString kLote = QStringLiteral("EDIDATASULARQUIVO");
const QString kLinhas = QStringLiteral("EDIDATASULARQUIVOMOVIMENTO");
// Has rows for the "02" lines alone, matched to kLinhas by Chave and SequenciaLinha together.
const QString kAcertos = QStringLiteral("EDIDATASULARQUIVOACERTO");

// The columns of a correction row the clerk may change; the rest is the import's.
const QStringList &colunasEditaveis()
{
    static const QStringList c{QStringLiteral("Cnpj"),   QStringLiteral("IncricaoEstadual"), QStringLiteral("TipoDeEndereco"),
                               QStringLiteral("Endereco"), QStringLiteral("Numero"),          QStringLiteral("Bairro"),
                               QStringLiteral("Cidade"), QStringLiteral("Uf"),                QStringLiteral("Cep")};
    return c;
}

// `existe` tells a missing batch from one whose flags are blank, as both leave the texts empty.
struct Lote {
    bool existe = false;
    QString nome, gerado, liberado;
};

// Reads the flags at the moment of the call, so a caller that waits on a lock must read again
// afterwards. A null flag comes out as "", which is neither "SIM" nor "NAO"; the tests on edits
// and release compare with "NAO" and so refuse it.
Lote leLote(db::Connection &c, const QString &chave)
{
    const data::DataPacket p = c.query(QStringLiteral("SELECT NomeDoArquivo, GeradoCtrc, LoteLiberado FROM EDIDATASULARQUIVO WHERE Chave = :Chave"),
                                       {campoDs("Chave", chave)});
    Lote l;
    if (p.rows.isEmpty())
        return l;
    l.existe = true;
    l.nome = p.rows[0].value(0).toString();
    l.gerado = p.rows[0].value(1).toString().trimmed();
    l.liberado = p.rows[0].value(2).toString().trimmed();
    return l;
}

// Gives the city's code, or "" when the pair of name and state is not registered, which callers
// test with isEmpty. MIN yields null rather than no row when nothing matches, and picks the lowest
// code when several rows share the name and state.
QString cidadeDataSul(db::Connection &c, const QString &cidade, const QString &uf)
{
    return c.scalar(QStringLiteral("SELECT MIN(CodigoDaCidade) FROM CIDADE WHERE Cidade = :Cidade AND Uf = :Uf"),
                    {campoDs("Cidade", cidade.trimmed()), campoDs("Uf", uf.trimmed())})
        .toString()
        .trimmed();
}

// A "02" line with its correction row, in line order.
struct LinhaDoLote {
    QString sequencia;
    // The line as the shipper sent it. It stays at its defaults when leRemessa is called with
    // `numeros` false.
    datasul::LinhaDaRemessa remessa;
    // These come from the correction row, so the client and the bill get what the clerk typed, not
    // the file's text.
    QString cnpj, inscricao, razaoSocial, tipoDeEndereco, endereco, numero, bairro, cidade, uf, cep;
};

struct Remessa {
    QString primeira;   // the file's first line
    QList<LinhaDoLote> linhas;
};

// Rebuilds the batch from its stored halves and pairs each "02" line with its correction row. With
// `numeros` true every such line is also parsed in full, and the first malformed number refuses
// the whole call; with false no line is parsed.
Remessa leRemessa(db::Connection &c, const QString &chave, bool numeros)
{
    Remessa r;
    // The LEFT JOIN keeps lines that have no correction row, without which the header would never
    // reach `primeira`. The order by sequence restores the file's own order.
    const data::DataPacket p = c.query(
        QStringLiteral("SELECT M.SequenciaLinha, M.Linha1, M.Linha2, A.Cnpj, A.IncricaoEstadual, A.RazaoSocial, A.TipoDeEndereco, "
                       "A.Endereco, A.Numero, A.Bairro, A.Cidade, A.Uf, A.Cep, A.SequenciaLinha FROM EDIDATASULARQUIVOMOVIMENTO M "
                       "LEFT JOIN EDIDATASULARQUIVOACERTO A ON A.Chave = M.Chave AND A.SequenciaLinha = M.SequenciaLinha "
                       "WHERE M.Chave = :Chave ORDER BY M.SequenciaLinha"),
        {campoDs("Chave", chave)});
    for (qsizetype i = 0; i < p.rows.size(); ++i) {
        const data::Row &row = p.rows[i];
        const QString linha = datasul::linhaInteira(row.value(1).toString(), row.value(2).toString());
        // Kept whatever its record kind is, as the sender's CNPJ is cut from it later.
        if (i == 0)
            r.primeira = linha;
        // Column 13 is the correction row's own SequenciaLinha: null there means the join found no
        // partner. Testing an address column instead would confuse a missing row with a field left
        // blank.
        if (datasul::tipoDaLinha(linha) != u"02" || row.value(13).isNull())
            continue;
        LinhaDoLote l;
        l.sequencia = row.value(0).toString().trimmed();
        if (numeros) {
            try {
                l.remessa = datasul::leLinhaDaRemessa(linha, l.sequencia.toInt());
            } catch (const std::runtime_error &e) {
                recusaDataSul(QString::fromUtf8(e.what()));
            }
        }
        // The order must follow the SELECT list exactly, since the loop pairs them by position: k
        // = 0 takes column 3 (Cnpj) and k = 9 takes column 12 (Cep). A column added to the query
        // between them shifts all later fields.
        QString *campos[] = {&l.cnpj, &l.inscricao, &l.razaoSocial, &l.tipoDeEndereco, &l.endereco, &l.numero,
                             &l.bairro, &l.cidade, &l.uf, &l.cep};
        for (int k = 0; k < 10; ++k)
            *campos[k] = row.value(3 + k).toString().trimmed();
        r.linhas.append(l);
    }
    return r;
}

}  // namespace

// Describes the batch to the data layer as three levels: batch, lines, correction row. Of the two
// checks set here, checkWrite looks at which values a delta changes, and checkStored at whether
// the stored batch may still be changed.
db::ProviderDef providerEdiDataSul()
{
    db::ProviderDef p;
    p.name = QLatin1String(ProviderEdiDataSul);
    // Matches no imported batch, since the import always fills Chave; real rows are asked for with
    // the statements by date or by key listed below.
    p.sql = QStringLiteral("Select * From EDIDATASULARQUIVO where Chave Is Null");
    p.statements = {QStringLiteral("Select * From EDIDATASULARQUIVO"),
                    QStringLiteral("Select * From EDIDATASULARQUIVO where DataImportacao=:DataImportacao"),
                    QStringLiteral("Select * From EDIDATASULARQUIVO where Chave=:Chave")};
    db::DetailDef linhas{QStringLiteral("SQLDataSet_EdiDataSulMovimento"),
                         QStringLiteral("SELECT * FROM EDIDATASULARQUIVOMOVIMENTO WHERE Chave = :Chave ORDER BY SequenciaLinha"),
                         {{QStringLiteral("Chave"), QStringLiteral("Chave")}},
                         {}};
    // Nested under the line and linked by both keys, because Chave alone would bring the
    // corrections of the whole batch under each line.
    linhas.details = {db::DetailDef{
        QStringLiteral("SQLDataSet_EdiDataSulAcerto"),
        QStringLiteral("SELECT * FROM EDIDATASULARQUIVOACERTO WHERE Chave = :Chave AND SequenciaLinha = :SequenciaLinha"),
        {{QStringLiteral("Chave"), QStringLiteral("Chave")}, {QStringLiteral("SequenciaLinha"), QStringLiteral("SequenciaLinha")}},
        {}}};
    p.details = {linhas};
    p.writeMenu = {QLatin1String(TelaDaRecepcaoDataSul)};
    p.servedRowsOnly = true;
    // The batch, its lines and the keys are the methods'; a correction row changes only in the
    // columns the clerk types.
    p.checkWrite = [](const data::Delta &delta, const db::ProviderWriter &) {
        const auto nega = [] { recusaDataSul(QString::fromUtf8("Só o endereço e os documentos do destinatário são corrigidos aqui")); };
        // Rows are created by the import and removed by the deletion, both with their own SQL, so
        // an insert or a delete in any of the three tables is refused here.
        for (const QString &tabela : {kLote, kLinhas, kAcertos})
            for (const db::WrittenRow &w : db::writtenRows(delta, tabela, QStringLiteral("Chave")))
                if (w.kind == data::UpdateKind::Insert || w.kind == data::UpdateKind::Delete)
                    nega();
        // Refuses a change only when the column was carried in the delta and its value differs
        // from the one before. A client that sends a whole row back with a fixed column untouched
        // therefore still passes.
        const auto fixas = [&](const QString &tabela, const QStringList &colunas) {
            for (const QString &coluna : colunas)
                for (const db::WrittenRow &w : db::writtenRows(delta, tabela, coluna))
                    if (w.kind == data::UpdateKind::Modify && w.carried && w.after != w.before)
                        nega();
        };
        fixas(kLote, {QStringLiteral("Chave"), QStringLiteral("NomeDoArquivo"), QStringLiteral("DataImportacao"),
                      QStringLiteral("ImportadoPor"), QStringLiteral("GeradoCtrc"), QStringLiteral("LoteLiberado")});
        fixas(kLinhas, {QStringLiteral("Chave"), QStringLiteral("SequenciaLinha"), QStringLiteral("Linha1"), QStringLiteral("Linha2")});
        // RazaoSocial is fixed along with the keys. The columns not named here are the ones that
        // can change, so a new column in this table is editable until it is added to the list.
        fixas(kAcertos, {QStringLiteral("Chave"), QStringLiteral("SequenciaLinha"), QStringLiteral("RazaoSocial")});
    };
    // once released (or generated) the batch is what the bills are made of
    p.checkStored = [](db::Connection &c, const Params &key) -> QString {
        // The parameter's name is compared without regard to case. If no Chave is among the key's
        // parameters the text stays empty and is looked up as such.
        QString chave;
        for (const Param &k : key)
            if (k.name.compare(QLatin1String("Chave"), Qt::CaseInsensitive) == 0)
                chave = k.value.toString();
        const Lote l = leLote(c, chave);
        if (!l.existe)
            return QString::fromUtf8("Lote não encontrado");
        // Tested before the release flag because a generated batch has also been released, and the
        // clerk should get the message for the later state.
        if (l.gerado != u"NAO")
            return QString::fromUtf8("Não é possível alterar mais este Lote, o mesmo já foi Gerado Conhecimento...");
        if (l.liberado != u"NAO")
            return QString::fromUtf8("Este Lote já foi Liberado para Geração de Conhecimento e não pode mais ser corrigido");
        return {};
    };
    return p;
}

// Stores the lines as a new batch and returns its key. Every line is kept, of whatever record
// kind, so the file can be rebuilt from the table; the line's content is not judged here.
QString importaRemessaDataSul(db::Connection &c, const QString &nome, const QStringList &linhas, const QDateTime &agora,
                              const QString &login)
{
    const QString chave = chaveLivre(c, kLote, agora);
    // Both flags start at "NAO", the state in which corrections are allowed and release is
    // possible. right(300) keeps the end of an overlong name, so a path loses its leading folders
    // before its file name. The date is stored at midnight, which lets the provider's statement
    // find batches by an equal DataImportacao.
    c.exec(QStringLiteral("INSERT INTO EDIDATASULARQUIVO (Chave, NomeDoArquivo, DataImportacao, ImportadoPor, GeradoCtrc, LoteLiberado) "
                          "VALUES (:Chave, :Nome, :Data, :Login, 'NAO', 'NAO')"),
           {campoDs("Chave", chave), campoDs("Nome", nome.right(300)),
            Param{QStringLiteral("Data"), QDateTime(agora.date(), QTime(0, 0)), FieldType::DateTime}, campoDs("Login", login.left(20))});
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString &linha = linhas[i];
        const QString sequencia = QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        c.exec(QStringLiteral("INSERT INTO EDIDATASULARQUIVOMOVIMENTO (Chave, SequenciaLinha, Linha1, Linha2) "
                              "VALUES (:Chave, :Seq, :Linha1, :Linha2)"),
               {campoDs("Chave", chave), campoDs("Seq", sequencia), campoDs("Linha1", datasul::primeiraMetade(linha)),
                campoDs("Linha2", datasul::segundaMetade(linha))});
        // Headers and other kinds get no correction row, and that absence is what makes leRemessa
        // leave them out of its list.
        if (datasul::tipoDaLinha(linha) != u"02")
            continue;
        // only the texts: a malformed number is the generation's to refuse, naming its line
        const datasul::AcertoDaLinha a = datasul::acertoDaLinha(datasul::leLinhaDaRemessa(linha, int(i + 1), false));
        // TipoDeEndereco and Numero are not filled; until the clerk types them leRemessa reads
        // them as empty texts.
        c.exec(QStringLiteral("INSERT INTO EDIDATASULARQUIVOACERTO (Chave, SequenciaLinha, Cnpj, IncricaoEstadual, RazaoSocial, "
                              "Endereco, Bairro, Cidade, Uf, Cep) VALUES (:Chave, :Seq, :Cnpj, :Ie, :Nome, :Endereco, :Bairro, "
                              ":Cidade, :Uf, :Cep)"),
               {campoDs("Chave", chave), campoDs("Seq", sequencia), campoDs("Cnpj", a.cnpj), campoDs("Ie", a.incricaoEstadual),
                campoDs("Nome", a.razaoSocial), campoDs("Endereco", a.endereco), campoDs("Bairro", a.bairro), campoDs("Cidade", a.cidade),
                campoDs("Uf", a.uf), campoDs("Cep", a.cep)});
    }
    return chave;
}

// Checks the corrected lines in file order and stops at the first that fails, so the clerk mends
// one line and tries again. An unknown batch throws, while problems the clerk can act on come back
// as text. Releasing a batch that is already released but not generated runs the checks again and
// succeeds.
QString liberaLoteDataSul(db::Connection &c, const QString &chave, const QString &filial, QString &sequencia)
{
    // Cleared first so that a message about the batch as a whole is not tied to a line left over
    // from the caller.
    sequencia.clear();
    const Lote lote = leLote(c, chave);
    if (!lote.existe)
        recusaDataSul(QString::fromUtf8("Lote não encontrado"));
    if (lote.gerado != u"NAO")
        return QString::fromUtf8("Não é possível alterar mais este Lote, o mesmo já foi Gerado Conhecimento...");
    // the company's setting as stored, never as a workstation reports it
    const QString aceita = c.scalar(QStringLiteral("SELECT E.AceitaCnpjErrado FROM FILIAL F JOIN EMPRESA E ON E.Empresa = F.Empresa "
                                                   "WHERE F.Filial = :Filial"),
                                    {campoDs("Filial", filial.trimmed())})
                               .toString()
                               .trimmed();
    // Read without numbers: release looks at the recipient's document and city only, so a
    // malformed weight or value does not stop it and is met at generation.
    for (const LinhaDoLote &l : leRemessa(c, chave, false).linhas) {
        // The document is checked only where the company's AceitaCnpjErrado is "NAO"; with another
        // value the line goes straight to the city check.
        if (aceita == u"NAO" && !shell::ValidaCnpjCpf(l.cnpj)) {
            sequencia = l.sequencia;
            return QString::fromUtf8("O Carrovelox esta Configurado para não permitir CNPJ(s) ou CPF(s) Incorretos\re este Lote contém "
                                     "Cnpj ou Cpf Incorreto e o Sistema não permitirá o Processamento destes dados...");
        }
        // Generation looks up the same city for localDeEntrega without testing the result, so this
        // is the step that ensures the bill's delivery city has a code.
        if (cidadeDataSul(c, l.cidade, l.uf).isEmpty()) {
            sequencia = l.sequencia;
            return QString::fromUtf8("O Sistema Detectou uma Cidade-UF não cadastrada, \rvocÊ precisa Corriguir este Erro para Prosseguir...");
        }
    }
    // Reached only when every line passed, so the flag never stands on a batch that failed
    // partway.
    c.exec(QStringLiteral("UPDATE EDIDATASULARQUIVO SET LoteLiberado = 'SIM' WHERE Chave = :Chave"), {campoDs("Chave", chave)});
    return {};
}

namespace {

// Makes the recipient exist in CLIENTE with the batch's corrected address. Several lines may name
// the same recipient: the first inserts the row, the following ones find it and update it, and the
// last line's address stays.
void registraDestinatario(db::Connection &c, const LinhaDoLote &l, const QString &filial, const QDate &hoje)
{
    // One list for the UPDATE and both INSERTs, so their placeholders must keep these names.
    const Params endereco{campoDs("TipoDeEndereco", l.tipoDeEndereco), campoDs("Endereco", l.endereco), campoDs("Numero", l.numero),
                          campoDs("Bairro", l.bairro),                 campoDs("Cidade", l.cidade),     campoDs("Uf", l.uf),
                          campoDs("Cep", l.cep)};
    // A known client gets the new address and is made active again; its name, registration and
    // billing address are left as they stand.
    if (!c.query(QStringLiteral("SELECT Cnpj FROM CLIENTE WHERE Cnpj = :Cnpj"), {campoDs("Cnpj", l.cnpj)}).rows.isEmpty()) {
        c.exec(QStringLiteral("UPDATE CLIENTE SET TipoDeEndereco = :TipoDeEndereco, Endereco = :Endereco, Numero = :Numero, "
                              "Bairro = :Bairro, Cidade = :Cidade, Uf = :Uf, Cep = :Cep, Ativo = 'SIM' WHERE Cnpj = :Cnpj"),
               endereco + Params{campoDs("Cnpj", l.cnpj)});
        return;
    }
    // A new client has no billing address of its own, so the Cob columns reuse the same address
    // placeholders. The remaining columns take fixed starting terms, among them a 30 in Prazo, and
    // Fantasia is the name cut to 30 characters.
    c.exec(QStringLiteral(
               "INSERT INTO CLIENTE (Cnpj, Filial, Cadastro, Inscricao, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, "
               "Cidade, Uf, Cep, CobTipoDeEndereco, CobEndereco, CobNumero, CobBairro, CobCidade, CobUf, CobCep, Condicao, Cobranca, "
               "FaturamentoGrupo, Prazo, TaxaDeCobranca, ColetaAutomatica, Ativo, TipoDeCadastro, AgruparCtrc, DesmembraFaturPorCidade, "
               "ClienteBloqueado) VALUES (:Cnpj, :Filial, :Cadastro, :Inscricao, :Fantasia, :RazaoSocial, :TipoDeEndereco, :Endereco, "
               ":Numero, :Bairro, :Cidade, :Uf, :Cep, :TipoDeEndereco, :Endereco, :Numero, :Bairro, :Cidade, :Uf, :Cep, 'FATURADO', "
               "'BANCO', '001', 30, 'NAO', 'NAO', 'SIM', 'CLIENTE', 'NAO', 'NAO', 'NAO')"),
           endereco + Params{campoDs("Cnpj", l.cnpj), campoDs("Filial", filial),
                             Param{QStringLiteral("Cadastro"), QDateTime(hoje, QTime(0, 0)), FieldType::DateTime},
                             campoDs("Inscricao", l.inscricao), campoDs("Fantasia", l.razaoSocial.left(30)),
                             campoDs("RazaoSocial", l.razaoSocial)});
    // The collection address is written only along with a new client; the update path above
    // returns earlier and does not touch this table.
    c.exec(QStringLiteral("INSERT INTO ClienteColeta (Cnpj, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep) "
                          "VALUES (:Cnpj, :TipoDeEndereco, :Endereco, :Numero, :Bairro, :Cidade, :Uf, :Cep)"),
           endereco + Params{campoDs("Cnpj", l.cnpj)});
}

// The carrier by its short name in the branch's register, registered with the register's own
// counter when missing (the highest code plus one let two clerks take one code); its code.
QString registraRedespacho(db::Connection &c, const datasul::LinhaDaRemessa &r, const QString &filial)
{
    const QString fantasia = r.redespacho.trimmed();
    // The file gives just a short name for this carrier, so it fills both Fantasia and Empresa.
    const Params dados{campoDs("Fantasia", fantasia), campoDs("Empresa", fantasia), campoDs("Endereco", r.enderecoDoRedespacho),
                       campoDs("Cidade", r.cidadeDoRedespacho), campoDs("Uf", r.ufDoRedespacho), campoDs("Filial", filial)};
    // The search stays within the branch, since codes are counted per branch and the same code may
    // stand for another carrier elsewhere. MIN settles on one row when a name was registered
    // twice.
    QString codigo = c.scalar(QStringLiteral("SELECT MIN(Codigo) FROM REDESPACHO WHERE FilialLancamento = :Filial AND Fantasia = :Fantasia"),
                              {campoDs("Filial", filial), campoDs("Fantasia", fantasia)})
                         .toString()
                         .trimmed();
    if (codigo.isEmpty()) {
        // The counter's name ends in the branch, giving each branch its own series, and the
        // FilialLancamento condition limits the table part to the same branch.
        const qint64 n = db::nextFreeNumber(c, QStringLiteral("Redespacho.Codigo.") + filial,
                                            {QStringLiteral("REDESPACHO"), QStringLiteral("Codigo"), 6, {campoDs("FilialLancamento", filial)}});
        // Codes are stored as six-character text: 42 becomes "000042".
        codigo = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
        c.exec(QStringLiteral("INSERT INTO REDESPACHO (FilialLancamento, Codigo, Fantasia, Empresa, Endereco, Cidade, Uf, Ativo) "
                              "VALUES (:Filial, :Codigo, :Fantasia, :Empresa, :Endereco, :Cidade, :Uf, 'SIM')"),
               dados + Params{campoDs("Codigo", codigo)});
    } else {
        // The address in the file replaces the stored one, and an inactive carrier becomes active
        // again, because the bills about to be written refer to it.
        c.exec(QStringLiteral("UPDATE REDESPACHO SET Fantasia = :Fantasia, Empresa = :Empresa, Endereco = :Endereco, Cidade = :Cidade, "
                              "Uf = :Uf, Ativo = 'SIM' WHERE FilialLancamento = :Filial AND Codigo = :Codigo"),
               dados + Params{campoDs("Codigo", codigo)});
    }
    return codigo;
}

}  // namespace

// Turns a released batch into bills in two passes: first recipients and onward carriers, then one
// bill or one added invoice for each line. Any refusal throws, so it relies on the caller's
// transaction to undo what earlier lines wrote. The result counts new bills and added invoices
// separately.
GeracaoDataSul geraConhecimentosDataSul(db::Connection &c, const QString &chave, const QString &filialDaSessao, const QString &login,
                                        const QDateTime &agora)
{
    // Settles only that there is a row to lock; its flags may be out of date by the time the lock
    // is granted and are not used.
    const Lote lote = leLote(c, chave);
    if (!lote.existe)
        recusaDataSul(QString::fromUtf8("Lote não encontrado"));
    // a second generation of one batch waits for the first, then finds it generated
    db::lockRow(c, kLote, {campoDs("Chave", chave)});
    // The flags must come from this second read: a run that waited on the lock sees here the "SIM"
    // that the first run wrote.
    const Lote agoraLote = leLote(c, chave);
    if (agoraLote.gerado == u"SIM")
        recusaDataSul(QStringLiteral("Este Lote ") + agoraLote.nome.trimmed() + QStringLiteral("já foi Gerado os Conhecimentos"));
    if (agoraLote.liberado != u"SIM")
        recusaDataSul(QStringLiteral("Este Lote ") + agoraLote.nome.trimmed()
                      + QString::fromUtf8("ainda não esta Liberado para Geração de Conhecimento"));
    const QString filial = filialDaSessao.trimmed();
    const QDate hoje = agora.date();
    // Parsed in full before anything is written, so a malformed number is refused while the
    // registers are still untouched.
    const Remessa remessa = leRemessa(c, chave, true);

    // the recipients and their carriers first, as the bills name them
    QHash<QString, QString> redespachos;   // short name -> code
    for (const LinhaDoLote &l : remessa.linhas) {
        // The document is the client's key in the register and the bill's recipient. Release may
        // let it pass empty when the company accepts wrong documents, so it is tested here too.
        if (l.cnpj.isEmpty())
            recusaDataSul(QString::fromUtf8("Linha %1: o destinatário %2 não tem CNPJ nem CPF").arg(l.sequencia, l.razaoSocial));
        registraDestinatario(c, l, filial, hoje);
        // Two lines with the same carrier give the same code, as the second call finds the row
        // made by the first; the map then holds one entry per trimmed short name. The second pass
        // looks it up by the same trimmed text.
        if (l.remessa.temRedespacho())
            redespachos.insert(l.remessa.redespacho.trimmed(), registraRedespacho(c, l.remessa, filial));
    }

    const QString cnpjRemetente = datasul::cnpjDoCabecalho(remessa.primeira);
    const data::DataPacket remetente =
        c.query(QStringLiteral("SELECT Cidade, Uf, ClassificacaoFiscal FROM CLIENTE WHERE Cnpj = :Cnpj"), {campoDs("Cnpj", cnpjRemetente)});
    // Unlike the recipients, the sender is never created here: its city, state and fiscal class
    // feed every bill and must already be in the register.
    if (remetente.rows.isEmpty())
        recusaDataSul(QString::fromUtf8("O Remetente das Notas Fiscais não esta Cadastrado no Carrovelox..."));
    const QString ufDoRemetente = remetente.rows[0].value(1).toString().trimmed();
    const QString classificacao = remetente.rows[0].value(2).toString().trimmed();
    // All bills of the batch share this pickup place, so it is looked up once, before the loop.
    const QString localDeColeta = cidadeDataSul(c, remetente.rows[0].value(0).toString(), ufDoRemetente);
    if (localDeColeta.isEmpty())
        recusaDataSul(QString::fromUtf8("Cidade de Coleta não encontrada, verifique"));

    QString empresa, ufDaFilial, nomeFantasia;
    const data::DataPacket daFilial =
        c.query(QStringLiteral("SELECT F.Empresa, F.Uf, E.NomeFantasia FROM FILIAL F LEFT JOIN EMPRESA E ON E.Empresa = F.Empresa "
                               "WHERE F.Filial = :Filial"),
                {campoDs("Filial", filial)});
    // Without a row for the branch the three texts stay empty, and the bills are written without a
    // company.
    if (!daFilial.rows.isEmpty()) {
        empresa = daFilial.rows[0].value(0).toString().trimmed();
        ufDaFilial = daFilial.rows[0].value(1).toString().trimmed();
        nomeFantasia = daFilial.rows[0].value(2).toString();
    }
    // Decides the print state of new bills: either they wait to be grouped or they wait for print.
    const bool agrupar = instalacao::zemba(nomeFantasia);

    GeracaoDataSul g;
    for (const LinhaDoLote &l : remessa.linhas) {
        const datasul::LinhaDaRemessa &r = l.remessa;
        // The values come from the line as sent, while the recipient comes from the correction
        // row.
        const NotaRecebida nota{cnpjRemetente, r.notaFiscal, QStringLiteral("UNI"), r.volumes, r.peso, r.valorDaNota};
        const QString nome = l.razaoSocial.isEmpty() ? l.cnpj : l.razaoSocial;
        // the invoice joins the same day's bill of the same parties while it waits for print
        const data::DataPacket existente = c.query(
            QStringLiteral("SELECT MIN(Controle) FROM CONHECIMENTO WHERE FilialLancamento = :Filial AND DataDeCadastro = :Hoje AND "
                           "CnpjRemetente = :Remetente AND CnpjDestinatario = :Destinatario AND SituacaoDaImpressaoDoCtrc = "
                           "'AGUARDANDO IMPRESSAO'"),
            {campoDs("Filial", filial), Param{QStringLiteral("Hoje"), QDateTime(hoje, QTime(0, 0)), FieldType::DateTime},
             campoDs("Remetente", cnpjRemetente), campoDs("Destinatario", l.cnpj)});
        // MIN returns one row holding null when there is no such bill, so the test that counts is
        // the empty text, not the number of rows.
        const QString controle = existente.rows.isEmpty() ? QString() : existente.rows[0].value(0).toString().trimmed();
        if (!controle.isEmpty()) {
            acrescentaNotaAoConhecimento(c, filial, controle, nota, QStringLiteral("01"), nome);
            // The cubic figures are added here, after the invoice itself was joined. Each m³
            // counts as 300 in PesoCubado, so a cubagem of 0.5 adds 150; COALESCE is needed
            // because null plus a number would stay null.
            c.exec(QStringLiteral("UPDATE CONHECIMENTO SET PesoCubado = COALESCE(PesoCubado, 0) + :PesoCubado, "
                                  "MetragemCubica = COALESCE(MetragemCubica, 0) + :Cubagem WHERE FilialLancamento = :Filial AND "
                                  "Controle = :Controle"),
                   {Param{QStringLiteral("PesoCubado"), r.cubagem * 300, FieldType::Float},
                    Param{QStringLiteral("Cubagem"), r.cubagem, FieldType::Float}, campoDs("Filial", filial), campoDs("Controle", controle)});
            ++g.acrescentadas;
            continue;
        }
        ConhecimentoRecebido k;
        k.filial = filial;
        k.empresa = empresa;
        k.usuario = login;
        k.nomeDoDestinatario = nome;
        k.serie = QStringLiteral("UNI");
        k.servico = QStringLiteral("01");
        k.tipoDeDocumento = QStringLiteral("ICMS");
        k.cnpjRemetente = cnpjRemetente;
        // The sender is also the one who pays the freight, in line with the "CIF" set below.
        k.cnpjResponsavelPeloFrete = cnpjRemetente;
        k.cnpjDestinatario = l.cnpj;
        k.cifFob = QStringLiteral("CIF");
        k.natureza = QStringLiteral("CONF NF");
        k.especie = QStringLiteral("VOLUMES");
        k.localDeColeta = localDeColeta;
        k.localDeEntrega = cidadeDataSul(c, l.cidade, l.uf);
        k.cepParaSetorizar = l.cep.left(8);
        k.volumes = r.volumes;
        k.peso = r.peso;
        k.valorDaNota = r.valorDaNota;
        k.metragemCubica = r.cubagem;
        k.pesoCubado = r.cubagem * 300;
        // The sender's fiscal class gives the code, cut to four characters; a sender without one
        // gets "354".
        k.cfop = classificacao.isEmpty() ? QStringLiteral("354") : classificacao.left(4);
        // Compares the sender's state with the corrected state of the recipient: SP to SP gives
        // "5", SP to RJ gives "6".
        k.classeCfop = ufDoRemetente == l.uf ? QStringLiteral("5") : QStringLiteral("6");
        k.aliquotaIcms = c.scalar(QStringLiteral("SELECT AliquotaContribuinte FROM ICMS WHERE UFOrigem = :De AND UFDestino = :Para"),
                                  {campoDs("De", ufDoRemetente), campoDs("Para", l.uf)})
                             .toDouble();
        k.situacaoDoCalculoDoFrete = QStringLiteral("AGUARDANDO CALCULO");
        if (agrupar) {
            k.situacaoDaImpressaoDoCtrc = QStringLiteral("AGUARDANDO AGRUPAR");
            // the server's day, where the workstation's stood
            k.dataDeEmissao = hoje;
        } else {
            k.situacaoDaImpressaoDoCtrc = QStringLiteral("AGUARDANDO IMPRESSAO");
        }
        k.notas = {nota};
        // Depends on the state of the session's branch, not on that of the sender or the
        // recipient.
        if (ufDaFilial == u"BA")
            k.observacao = QStringLiteral("SUBSTITUICAO TRIBUTARIA - RICMS-BA, ART. 382");
        if (r.temRedespacho()) {
            RedespachoRecebido red;
            // The first pass registered every carrier that temRedespacho reports, under the same
            // condition and key, so the code is there to be found.
            red.codigo = redespachos.value(r.redespacho.trimmed());
            red.fantasia = red.empresa = r.redespacho.trimmed();
            red.endereco = r.enderecoDoRedespacho;
            red.cidade = r.cidadeDoRedespacho;
            red.uf = r.ufDoRedespacho;
            k.redespacho = red;
        }
        gravaConhecimentoRecebido(c, k, agora);
        ++g.conhecimentos;
    }
    // Set last, once all lines are done. From here on a second generation, a correction, a release
    // and a deletion of this batch are all refused.
    c.exec(QStringLiteral("UPDATE EDIDATASULARQUIVO SET GeradoCtrc = 'SIM' WHERE Chave = :Chave"), {campoDs("Chave", chave)});
    return g;
}

// Removes a batch that has no bills yet, whether released or not. A missing key is reported as
// false, but a generated batch throws, so callers can tell nothing to do from not allowed.
bool excluiLoteDataSul(db::Connection &c, const QString &chave)
{
    const Lote l = leLote(c, chave);
    if (!l.existe)
        return false;
    if (l.gerado == u"SIM")
        recusaDataSul(QString::fromUtf8("Não é possível excluir este Lote, o mesmo já foi Gerado Conhecimento..."));
    // Corrections go before lines and lines before the batch, so no child row is ever left without
    // its parent. The table name is put into the text because SQL cannot bind a name as a
    // parameter; it comes from the constants above, while the key is bound.
    for (const QString &tabela : {kAcertos, kLinhas, kLote})
        c.exec(QStringLiteral("DELETE FROM %1 WHERE Chave = :Chave").arg(tabela), {campoDs("Chave", chave)});
    return true;
}

namespace {

void registraServidorDataSul(appserver::Server &server, appserver::DbService *database)
{
    const QString edi = QLatin1String(remote::identity::Edi.progId);
    // The four methods share the right to the reception screen, the same menu the provider asks
    // for when corrections are written.
    const auto direito = appserver::MethodRight::menu({QLatin1String(TelaDaRecepcaoDataSul)});
    // (NomeDoArquivo, Linhas: one text, each line ended by LF) -> the batch's key. The name is only
    // stored; the server opens no path. The whole batch or nothing: a line-by-line send left half
    // a batch when the connection fell.
    server.methods().add(
        edi, QStringLiteral("ImportarRemessaDataSul"), direito,
        [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
            // The date and the login stored with the batch come from the server's clock and the
            // session, not from the caller's arguments.
            return importaRemessaDataSul(ctx.db(), a.text(0), linhasDoArgumento(a.value(1)), ctx.clock().now(),
                                         ctx.session().user().login);
        },
        [](const appserver::CallArgs &a) { limitaLinhas(linhasDoArgumento(a.value(1))); });
    // (Chave, var SequenciaLinha) -> "" once released, else the message; the failing line's
    // sequence in the second argument.
    server.methods().add(edi, QStringLiteral("LiberarLoteDataSul"), direito,
                         [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
                             QString sequencia;
                             // The branch, which selects the company setting to apply, is the
                             // session's; the caller supplies only the key.
                             const QString m = liberaLoteDataSul(ctx.db(), a.text(0), ctx.session().user().branch, sequencia);
                             // Set on success too, when it is empty, so the caller's variable does
                             // not keep the line of an earlier attempt.
                             a.set(1, sequencia);
                             return m;
                         });
    // (Chave, var Acrescentadas) -> the bills made; the invoices added to an existing bill in
    // the second argument. One transaction: a refusal leaves no client, carrier nor bill.
    server.methods().add(edi, QStringLiteral("GerarConhecimentosDataSul"), direito,
                         [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
                             // Branch, login and moment are taken from the session and the server,
                             // so the bills belong to the user who asked for them.
                             const GeracaoDataSul g = geraConhecimentosDataSul(ctx.db(), a.text(0), ctx.session().user().branch,
                                                                               ctx.session().user().login, ctx.clock().now());
                             a.set(1, g.acrescentadas);
                             return g.conhecimentos;
                         });
    // (Chave) -> true, or false when no batch has that key; refused once generated.
    server.methods().add(edi, QStringLiteral("ExcluirLoteDataSul"), direito,
                         [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
                             return excluiLoteDataSul(ctx.db(), a.text(0));
                         });
    // The pointer may be null; the methods above are then still registered and only the provider
    // is left out.
    if (database)
        database->providers(edi).add(providerEdiDataSul());
}

}  // namespace

}  // namespace cv::edi::server

CV_SERVER_MODULE(edi_datasul, cv::edi::server::registraServidorDataSul)
