// The client dialogs' statements on each engine: every one runs, and the searches find what the
// typed text means, its own % and _ taken literally.

#include "appserver/db/tests/DbFixture.h"
#include "pickups/ClienteColetaRegras.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::pickups;
using cv::db::test::DbTest;

namespace {

// Three clients chosen so that a wrong search shows: one name with a real %, one person with a
// CPF, and one company that shares a telephone number with the first.
class ClienteColetaNoBanco : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so without
        // this check the inserts would go on without a usable connection.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *linha : {"'77.889.900/0001-66', '100% ALGODAO', 'CEM POR CENTO ALGODAO LTDA', 'ALGOD'",
                                  "'123.456.789-09', 'JOSE DA SILVA', 'JOSE DA SILVA', 'JSILVA'",
                                  "'45.789.123/0001-91', 'DISTRIBUIDORA CENTRO', 'DISTRIBUIDORA CENTRO S/A', 'DISCEN'"})
            conn->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, Fantasia, RazaoSocial, SiglaDoCliente) VALUES (%1)").arg(QLatin1String(linha)));
        // The same number stands under two contact types, so a telephone search that ignored the
        // type would find both clients.
        conn->exec("INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato) VALUES ('77.889.900/0001-66', 'TELEFONE DE COLETA', "
                   "'(19)3232-4545'), ('45.789.123/0001-91', 'TELEFONE COMERCIAL', '(19)3232-4545')");
    }
    QStringList achados(CampoDePesquisa campo, const char *texto, bool incremental)
    {
        const PesquisaDeCliente p = pesquisaDeCliente(campo, QString::fromUtf8(texto), incremental);
        QStringList r;
        for (const auto &linha : conn->query(p.sql, p.params).rows)
            r << linha.value(0).toString().trimmed();
        // Sorted here because the engines may return the rows in different orders; expected lists
        // with more than one CNPJ must be written in ascending order.
        r.sort();
        return r;
    }
};

} // namespace

TEST_F(ClienteColetaNoBanco, everyNamedStatementRuns)
{
    static const QRegularExpression parametro(QStringLiteral(":([A-Za-z0-9_]+)"));
    for (const char *texto : TodasDosClientes) {
        QString sql = QString::fromUtf8(texto);
        // A text ending in a blank is a beginning that waits for its condition, so one is added to
        // make it a full statement.
        if (sql.endsWith(u' '))
            sql += QStringLiteral("where Cnpj=:Cnpj");
        data::Params ps;
        QSet<QString> vistos;
        for (auto it = parametro.globalMatch(sql); it.hasNext();) {
            const QString nome = it.next().captured(1);
            // A name used twice in a statement is bound once.
            if (!vistos.contains(nome))
                ps.append(db::test::P(nome, QStringLiteral("01")));
            vistos.insert(nome);
        }
        EXPECT_NO_THROW(conn->query(sql, ps)) << texto;
    }
}

TEST_F(ClienteColetaNoBanco, searchesFindTheTypedTextLiterally)
{
    struct Caso { CampoDePesquisa campo; const char *texto; bool incremental; const char *achados; };
    // As wildcards, "%ALGODAO" would find the first client and "J_SE" would find JOSE; both must
    // find nothing. Without incremental a name is matched from its start, so "ALGODAO" misses
    // "100% ALGODAO", and with it the text may stand anywhere.
    const Caso casos[] = {
        {CampoDePesquisa::Fantasia, "100%", false, "77.889.900/0001-66"},
        {CampoDePesquisa::Fantasia, "%ALGODAO", false, ""},
        {CampoDePesquisa::Fantasia, "ALGODAO", false, ""},
        {CampoDePesquisa::Fantasia, "ALGODAO", true, "77.889.900/0001-66"},
        {CampoDePesquisa::Fantasia, "J_SE", false, ""},
        {CampoDePesquisa::Fantasia, "jose", false, "123.456.789-09"},   // case as the old database compared
        {CampoDePesquisa::RazaoSocial, "S/A", true, "45.789.123/0001-91"},
        {CampoDePesquisa::Sigla, "DIS", false, "45.789.123/0001-91"},
        {CampoDePesquisa::Cnpj, "123.456.789-09", false, "123.456.789-09"},
        {CampoDePesquisa::Cnpj, "0001", true, "45.789.123/0001-91,77.889.900/0001-66"},
        {CampoDePesquisa::Telefone, "(19)3232-4545", false, "77.889.900/0001-66"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(achados(c.campo, c.texto, c.incremental).join(u','), QString::fromLatin1(c.achados)) << c.texto;
}
