// The label statements on each back end (SQLite here, PostgreSQL with the test command's
// cluster): the range in number order, each form's one row with its joins, and the screen's
// list under each search kind.
#include "appserver/db/tests/DbFixture.h"
#include "invoices/Consultas.h"
#include "platform/data/Provider.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::DbTest;
using cv::db::test::P;

namespace {

namespace q = invoices::consulta::etiquetas;

// Runs the label statements straight from their constants and compares the rows as text. SetUp
// stores one sender, one receiver, two branches and three bills with one invoice each. Bill number
// 00000010 and invoice 1001 exist in both branches, so a statement that forgot its branch filter
// would return a row too many. linhas() flattens a result to one string per row, which lets a test
// state columns and row order in a single comparison.
class EtiquetasNoBanco : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        exec("Insert into EMPRESA (Empresa, RazaoSocial) values ('01', 'TRANSPORTES DEMO LTDA')");
        exec("Insert into FILIAL (Filial, Empresa, Sigla) values ('01','01','SPO'), ('02','01','CPS')");
        exec("Insert into CLIENTE (Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Cidade, Uf, Cep) values "
             "('11.111.111/0001-11', 'REMETENTE UM LTDA', 'RUA', 'DAS FLORES', 'SAO PAULO', 'SP', '01000-000'), "
             "('22.222.222/0001-22', 'DESTINO DOIS SA', 'AVENIDA', 'BRASIL', 'CAMPINAS', 'SP', '13000-000')");
        // The higher number is stored first and has the higher control, so neither insertion order
        // nor descending control would pass for number order in the range test.
        bill("01", "000000000002", "00000020", "01", "02", "2026-06-15");
        bill("01", "000000000001", "00000010", "02", "01", "2026-06-14");
        bill("02", "000000000003", "00000010", "02", "01", "2026-06-15");
        nota("01", "000000000001", "1001", 2);
        nota("01", "000000000002", "2001", 3);
        nota("02", "000000000003", "1001", 4);
    }
    void exec(const char *sql, const data::Params &p = {}) { conn->exec(QString::fromUtf8(sql), p); }
    // Stores a bill issued at midnight of the given ISO date, with the same value as registration
    // date. Volumes is fixed at 5, which no invoice has, so the expected rows show whether a
    // statement took the invoice's volumes or the bill's.
    void bill(const char *filial, const char *controle, const char *numero, const char *ori, const char *des, const char *emissao)
    {
        exec("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
             "Conhecimento, Volumes, CnpjRemetente, CnpjDestinatario, Empresa, DataDeEmissao, DataDeCadastro) values "
             "(:F, :C, '01', :O, :D, 'UNI', :N, 5, '11.111.111/0001-11', '22.222.222/0001-22', '01', :E, :E)",
             {P("F", filial), P("C", controle), P("O", ori), P("D", des), P("N", numero),
              data::Param{QStringLiteral("E"), QDateTime(QDate::fromString(QLatin1String(emissao), Qt::ISODate), QTime(0, 0)),
                          data::FieldType::DateTime}});
    }
    // Adds one invoice to the bill. The weight is 1.5 for each, so it is the volumes that tell
    // invoices apart.
    void nota(const char *filial, const char *controle, const char *numero, int volumes)
    {
        exec("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, Peso) "
             "values (:F, :C, '11.111.111/0001-11', :N, '1', '01', :V, 1.5)",
             {P("F", filial), P("C", controle), P("N", numero), P("V", volumes)});
    }
    // The named columns of every row, trimmed, joined by "|".
    QStringList linhas(const char *sql, const data::Params &p, QStringList colunas)
    {
        const data::DataPacket r = conn->query(QString::fromUtf8(sql), p);
        QStringList out;
        for (const data::Row &row : r.rows) {
            QStringList v;
            for (const QString &c : colunas) {
                // Columns are found by name, so a statement may reorder its select list without
                // upsetting the tests.
                const int i = r.indexOf(c);
                // A fatal assertion can't be used in a function that returns a value, so a missing
                // column is reported here and read as empty below.
                EXPECT_GE(i, 0) << c.toStdString();
                const QVariant x = i >= 0 ? row.value(i) : QVariant();
                // Dates are written in one fixed form and text is trimmed, so the comparison
                // doesn't depend on padding or on how a back end prints a date.
                v << (x.typeId() == QMetaType::QDateTime ? x.toDateTime().toString(QStringLiteral("dd/MM/yyyy")) : x.toString().trimmed());
            }
            out << v.join(u'|');
        }
        return out;
    }
    // Gives a period bound the DateTime type, at midnight like the stored issue dates.
    static data::Param quando(const char *nome, const QDate &d)
    {
        return {QLatin1String(nome), QDateTime(d, QTime(0, 0)), data::FieldType::DateTime};
    }
};

} // namespace

TEST_F(EtiquetasNoBanco, rangeInNumberOrderWithRouteAndInvoices)
{
    // The bounds are padded to eight digits like the stored numbers. Bill 00000010 of branch 02
    // also lies in the range but must stay out, since the branch asked for is 01.
    EXPECT_EQ(linhas(q::Conhecimentos, {P("FilialLancamento", "01"), P("CtrcInicio", "00000001"), P("CtrcFim", "00000099"), P("Serie", "UNI")},
                     {"Conhecimento", "Controle", "Destinatario", "Cep", "TipoDeEndereco"}),
              (QStringList{"00000010|000000000001|DESTINO DOIS SA|13000-000|AVENIDA", "00000020|000000000002|DESTINO DOIS SA|13000-000|AVENIDA"}));
    // Origin 02 is CPS and destination 01 is SPO; reading the two joins the wrong way round would
    // swap them.
    EXPECT_EQ(linhas(q::Rota, {P("Origem", "02"), P("Destino", "01")}, {"SiglaOrigem", "SiglaDestino"}), QStringList{"CPS|SPO"});
    EXPECT_EQ(linhas(q::Notas, {P("FilialLancamento", "01"), P("Controle", "000000000002")}, {"NotaFiscal", "Volumes"}),
              QStringList{"2001|3"});
}

TEST_F(EtiquetasNoBanco, eachFormReadsItsOneRow)
{
    // One parameter set serves all three forms, since each takes its row by branch, control and
    // invoice number.
    const data::Params chave{P("FilialLancamento", "01"), P("Controle", "000000000001"), P("NotaFiscal", "1001")};
    // The volumes are the invoice's 2, not the bill's 5, and the receiver's city and state come
    // from its client record.
    EXPECT_EQ(linhas(q::PorCopias, chave, {"Empresa", "Remetente", "Destinatario", "Cidade", "Uf", "FilialDeOrigem", "FilialDeDestino",
                                           "Conhecimento", "Volumes", "DataDeEmissao"}),
              QStringList{"TRANSPORTES DEMO LTDA|REMETENTE UM LTDA|DESTINO DOIS SA|CAMPINAS|SP|CPS|SPO|00000010|2|14/06/2026"});
    // the city as the city register holds it
    EXPECT_EQ(linhas(q::Znq, chave, {"DataDeCadastro", "RazaoSocialDes", "Cidade", "Uf", "Sigla", "Volumes", "Peso"}),
              QStringList{"14/06/2026|DESTINO DOIS SA|CAMPINAS|SP|SPO|2|1.5"});
    // The bill goes from 02 to 01, so SPO shows that this form's short name is the destination's.
    EXPECT_EQ(linhas(q::Felquiro, chave, {"Conhecimento", "Sigla"}), QStringList{"00000010|SPO"});
}

TEST_F(EtiquetasNoBanco, listBySearchKind)
{
    // Joins the common select, one search condition and the ordering. The temporary byte array
    // lives until the end of the full expression, so constData() stays valid for the whole call.
    auto lista = [&](const char *condicao, const data::Params &p) {
        return linhas((QByteArray(q::Lista) + condicao + q::OrdemDaLista).constData(), p, {"FilialLancamento", "NotaFiscal", "Qtde"});
    };
    EXPECT_EQ(lista(q::PorConhecimento, {P("FilialLancamento", "01"), P("Conhecimento1", "00000010"), P("Conhecimento2", "00000020")}),
              (QStringList{"01|1001|2", "01|2001|3"}));
    // Both bounds are the same day and the bill of that day is still found, so the period includes
    // its ends. The bill of 14 June is left out.
    EXPECT_EQ(lista(q::PorPeriodo, {P("FilialLancamento", "01"), quando("DataDeEmissaoInicio", QDate(2026, 6, 15)),
                                    quando("DataDeEmissaoFim", QDate(2026, 6, 15))}),
              QStringList{"01|2001|3"});
    EXPECT_EQ(lista(q::PorControle, {P("FilialLancamento", "02"), P("Controle", "000000000003")}), QStringList{"02|1001|4"});
    // This search has no branch, so invoice 1001 comes back from both. The rows are sorted here so
    // that the check doesn't depend on their order.
    QStringList porNota = lista(q::PorNotaFiscal, {P("NotaFiscal", "1001")});
    porNota.sort();
    EXPECT_EQ(porNota, (QStringList{"01|1001|2", "02|1001|4"}));
}
