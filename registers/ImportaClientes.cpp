/*
 * Brings clients from older data into the current servers by three routes: a DBF table, the client
 * table of a former database, and the parties named in that database's BDCONHEC table. For the
 * database routes, reading and importing are separate: a Le... function returns a packet, which
 * the caller hands to the matching Importa... function. ImportaClie and ImportaClientesAntigos
 * call the server once per row, so a refused row is counted and the rest go on, whereas the
 * parties are sent in a single call.
 */
#include "registers/ImportaClientes.h"

#include "appserver/db/Database.h"
#include "platform/office/Dbf.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <QHash>
#include <QSet>

namespace cv::registers {

namespace {

// Closes each entry in the error list, since entries differ in length.
const QString kRegua = QString(80, u'-');

// The former version's database: a PostgreSQL or SQLite URL, or a plain SQLite file name.
auto abreBancoAntigo(const QString &url)
{
    // The prefix "postgres" also covers "postgresql". Text with neither prefix is taken as a file
    // name: "dados.db" is opened as "sqlite:dados.db".
    const bool comEsquema = url.startsWith(QLatin1String("sqlite:")) || url.startsWith(QLatin1String("postgres"));
    return db::Database::open(comEsquema ? url : QStringLiteral("sqlite:") + url);
}

} // namespace

// Records marked as deleted are skipped without being counted, so lidos can exceed atualizados
// plus cancelados. erros holds report lines, not one item per error: an invalid document adds two
// lines and a server error three, so one of each gives 5 lines with cancelados at 2.
ResultadoImportacao ImportaClie(const office::DbfTable &t, remote::ConnectionBroker *comercial, remote::ConnectionBroker *licenca,
                                const Progresso &progresso)
{
    ResultadoImportacao r;
    r.lidos = t.recordCount();
    for (int i = 0; i < t.recordCount(); ++i) {
        // The position is one-based and is reported before the deleted test, so progress reaches
        // the record count even when records are skipped.
        if (progresso)
            progresso(i + 1);
        if (t.isDeleted(i))
            continue;
        const QString cgc = t.text(i, QStringLiteral("CGCCLI"));
        // The formatted document, cut to 20 characters, is the key for both the lookup and the
        // import; the text as read is kept for the error line.
        const QString chave = shell::FormataDocumento(cgc.trimmed()).left(20);
        if (!shell::ValidaCnpjCpf(chave)) {
            ++r.cancelados;
            r.erros << QStringLiteral("C.P.F INVALIDO -> ") + cgc << kRegua;
            continue;
        }
        try {
            // The lookup goes to the licenca server and the import to comercial, so both
            // connections are needed.
            if (licenca->appServer().call(QStringLiteral("ExisteCliente"), {chave}).toBool()) {
                ++r.cancelados;
                r.erros << QStringLiteral("C.P.F JÁ CADASTRADO, VERIFICAR ENDEREÇO ->  ") + t.text(i, QStringLiteral("CIDCLI")) + u'-' +
                               t.text(i, QStringLiteral("ESTADO"))
                        << kRegua;
                continue;
            }
            const QString fone = t.text(i, QStringLiteral("FONE")).trimmed();
            comercial->appServer().call(QStringLiteral("ImportarCliente"),
                                        {chave, t.text(i, QStringLiteral("INSCLI")).trimmed(), t.text(i, QStringLiteral("NOMCLI")),
                                         t.text(i, QStringLiteral("ENDCLI")), t.text(i, QStringLiteral("BAICLI")),
                                         t.text(i, QStringLiteral("CIDCLI")), t.text(i, QStringLiteral("ESTADO")),
                                         t.text(i, QStringLiteral("CPOSTAL")), fone.isEmpty() ? QString() : t.text(i, QStringLiteral("TELEFONE")),
                                         t.text(i, QStringLiteral("CONTATO"))});
            ++r.atualizados;
        } catch (const data::RemoteError &e) {
            ++r.cancelados;
            r.erros << t.text(i, QStringLiteral("NOMCLI")) << e.message() << kRegua;
        }
    }
    return r;
}

// The version chooses the table name. On failure the packet is empty and the reason goes to erro,
// which may be null. erro is not cleared on success, so a caller that tests it should pass an
// empty string.
data::DataPacket LeClientesAntigos(const QString &url, VersaoAntiga versao, QString *erro)
{
    data::DataPacket linhas;
    try {
        auto banco = abreBancoAntigo(url);
        auto c = banco->connect();
        linhas = c->query(versao == VersaoAntiga::Windows ? QStringLiteral("select * from TBCliente") : QStringLiteral("Select * from CLIENTES"));
    } catch (const std::exception &e) {
        if (erro)
            *erro = QString::fromUtf8(e.what());
        return {};
    }
    return linhas;
}

// Each row of BDCONHEC holds two parties side by side; this turns them into one row per distinct
// document, under the column names in colunas. The first occurrence wins, and the query asks for
// no particular order. After a failure the packet still has its fields but no rows.
data::DataPacket LePartesDosConhecimentosAntigos(const QString &url, QString *erro)
{
    static const char *const colunas[] = {"Cnpj", "Inscricao", "Fantasia", "RazaoSocial", "Endereco", "Bairro", "Cidade", "Uf", "Cep"};
    // Runs parallel to colunas: same length, same order. Root and side together form the source
    // column, such as "CGC" + "REME" = "CGCREME". The 9 used in the loops below is this length.
    static const char *const raizes[] = {"CGC", "INSCRI", "FANTA", "CLIENT", "ENDERE", "BAIRRO", "CIDADE", "ESTADO", "CEP"};
    QStringList selecao;
    for (const char *lado : {"REME", "DEST"})
        for (const char *raiz : raizes)
            selecao << QLatin1String(raiz) + QLatin1String(lado);
    data::DataPacket partes;
    for (const char *c : colunas)
        partes.fields << data::FieldDef{QLatin1String(c), data::FieldType::String, 60};
    try {
        auto banco = abreBancoAntigo(url);
        auto c = banco->connect();
        const data::DataPacket linhas = c->query(QStringLiteral("Select %1 from BDCONHEC").arg(selecao.join(u',')));
        QSet<QString> vistos;
        for (const data::Row &linha : linhas.rows)
            for (int lado = 0; lado < 2; ++lado) {
                // Positions 0 to 8 belong to REME and 9 to 17 to DEST, so lado * 9 is the document
                // of each side; for lado 1 and i 2 the loop below reads position 11, FANTADEST.
                // Comparing digits alone makes "11.222.333/0001-81" and "11222333000181" the same
                // party. A party without digits is dropped.
                const QString digitos = shell::ApenasDigitos(linha.value(lado * 9).toString());
                if (digitos.isEmpty() || vistos.contains(digitos))
                    continue;
                vistos.insert(digitos);
                data::Row parte;
                for (int i = 0; i < 9; ++i)
                    parte << linha.value(lado * 9 + i).toString().trimmed();
                partes.rows << parte;
            }
    } catch (const std::exception &e) {
        if (erro)
            *erro = QString::fromUtf8(e.what());
        // Rows gathered before the error are discarded, so a partial list is not taken for a
        // complete one.
        partes.rows.clear();
    }
    return partes;
}

ResultadoDasPartes ImportaPartesDosConhecimentosAntigos(const data::DataPacket &partes, remote::ConnectionBroker *comercial)
{
    ResultadoDasPartes r;
    // The three counters are passed by reference and filled in by the call. A remote error is not
    // caught here and reaches the caller.
    comercial->appServer().call(QStringLiteral("ImportarClientesDosConhecimentos"),
                                {QVariant::fromValue(partes), remote::Arg::ref(r.novos), remote::Arg::ref(r.existentes),
                                 remote::Arg::ref(r.invalidos)});
    return r;
}

ResultadoImportacao ImportaClientesAntigos(const data::DataPacket &linhas, VersaoAntiga versao, remote::ConnectionBroker *comercial,
                                           const Progresso &progresso)
{
    ResultadoImportacao r;
    // Names are stored in upper case because databases differ in the case they return; PostgreSQL,
    // for one, folds unquoted names to lower case.
    QHash<QString, int> coluna;
    for (int i = 0; i < linhas.fields.size(); ++i)
        coluna.insert(linhas.fields[i].name.toUpper(), i);
    r.lidos = int(linhas.rows.size());
    int n = 0;
    for (const auto &row : linhas.rows) {
        if (progresso)
            progresso(++n);
        // A column absent from the table is looked up at -1, so it cannot pick up another column's
        // value by mistake.
        const auto v = [&](const char *nome) { return row.value(coluna.value(QString::fromLatin1(nome), -1)); };
        const auto s = [&](const char *nome) { return v(nome).toString(); };
        remote::Args a;
        // ImportarClienteAntigo takes its arguments by position, so both branches must produce the
        // same 21 in the same order: 18 texts, then the places of PRAZO, CFOP and CADASTRO.
        if (versao == VersaoAntiga::Windows) {
            for (const char *nome : {"CGC_CPF", "INSCRICAO", "FANTASIA", "NOME", "TIPO_RUA", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "UF",
                                     "CEP", "TIPO_RUA_COB", "ENDERECO_COB", "NUMERO_COB", "BAIRRO_COB", "CIDADE_COB", "UF_COB", "CEP_COB"})
                a << remote::Arg(s(nome));
            a << remote::Arg(v("PRAZO")) << remote::Arg(s("CFOP")) << remote::Arg(v("CADASTRO"));
        } else {
            // This table has no separate _COB columns, so its one address is sent twice. Empty
            // strings hold the places of FANTASIA, TIPO_RUA, NUMERO and their _COB counterparts;
            // without them the later values would shift.
            a << s("CGC_CPF") << s("INSCRICAO") << QString() << s("CLIENTE") << QString() << s("ENDERECO") << QString() << s("BAIRRO")
              << s("CIDADE") << s("ESTADO") << s("CEP") << QString() << s("ENDERECO") << QString() << s("BAIRRO") << s("CIDADE")
              << s("ESTADO") << s("CEP") << remote::Arg(0) << QStringLiteral("353") << remote::Arg::null();
        }
        try {
            comercial->appServer().call(QStringLiteral("ImportarClienteAntigo"), a);
            ++r.atualizados;
        } catch (const data::RemoteError &) {
            ++r.cancelados;   // the former screens skipped such rows without a word
        }
    }
    return r;
}

} // namespace cv::registers
