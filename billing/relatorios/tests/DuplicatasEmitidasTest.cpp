// The issued duplicatas report offscreen against the in-process server on SQLite or PostgreSQL:
// the situation choices, the state filter of the simple layouts only, an invoice of two
// duplicatas counted twice in the simple sums and once in the grouped ones, a zero balance,
// the three models with the synthetic sums read from the database, the end day taken whole,
// and the client that must be chosen.
#include "billing/relatorios/ClienteDoReceber.h"
#include "billing/relatorios/DuplicatasNovo.h"
#include "billing/relatorios/tests/LivroDeReceber.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/ModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using namespace cv;
using namespace cv::billing::relatorios;

namespace {

// Alfa is moved to MG in SetUp and Beta keeps the state SP from the base ledger, so the state
// filter has one client on either side of it.
const QString AlfaEmitida = QStringLiteral("11.111.111/0001-11"), BetaEmitida = QStringLiteral("22.222.222/0001-22");

// Seeds five invoices, 00000601 to 00000605, that differ in situation, client state, bills and
// hour of issue, and drives the form through abre and imprime. Results are checked on two levels:
// faturas reads the rows the query brought into the data set, textos reads what reached the
// printed pages. A change to one seeded amount moves the totals of several tests at once.
class DuplicatasEmitidas : public test::LivroDeReceber {
protected:
    void SetUp() override
    {
        test::LivroDeReceber::SetUp();
        // A skip raised in the base SetUp ends that function only, so it has to be asked for again
        // here before the database is touched.
        if (IsSkipped())
            return;
        // Clears the control numbers starting with E, so that E1 to E5 below can be inserted
        // without meeting rows left under the same keys.
        db->exec(QStringLiteral("Delete from CONHECIMENTO where Controle like 'E%'"));
        shell::Config().Site = QStringLiteral(" www.demo.com.br ");
        // With Alfa in MG, invoice 00000602 is the one that a filter on SP must drop.
        db->exec(QStringLiteral("Update CLIENTE set Uf='MG', Cidade='BELO HORIZONTE' where Cnpj=:C"), {data::Param{QStringLiteral("C"), AlfaEmitida}});
        const auto dia = [](int d, int h = 0) { return QDateTime(QDate(2026, 4, d), QTime(h, 0)); };
        // two duplicatas and two bills
        fatura(QStringLiteral("00000601"), BetaEmitida, dia(1, 10), 200, QStringLiteral("ATIVA"));
        // The first duplicata still owes 100 after a discount of 5; the second owes nothing,
        // carries an addition of 2 and was settled on the 15th. The two bills of 120 and 80 add up
        // to the invoice's 200.
        duplicata(QStringLiteral("00000601"), QStringLiteral("001/002"), dia(10), 100, QStringLiteral("101"), 5, 0);
        duplicata(QStringLiteral("00000601"), QStringLiteral("002/002"), dia(20), 0, QStringLiteral("101"), 0, 2, dia(15));
        conhecimento(QStringLiteral("00000601"), QStringLiteral("E1"), QStringLiteral("1001"), 120);
        conhecimento(QStringLiteral("00000601"), QStringLiteral("E2"), QStringLiteral("1002"), 80);
        // settled, in another state
        fatura(QStringLiteral("00000602"), AlfaEmitida, dia(2, 10), 50, QStringLiteral("BAIXADA"));
        duplicata(QStringLiteral("00000602"), QStringLiteral("001/001"), dia(12), 0, QStringLiteral("102"), 0, 0, dia(12));
        conhecimento(QStringLiteral("00000602"), QStringLiteral("E3"), QStringLiteral("1003"), 50);
        fatura(QStringLiteral("00000603"), BetaEmitida, dia(2, 10), 999, QStringLiteral("CANCELADA"));
        // Dated, billed and linked like the others, so its situation alone keeps it out; an amount
        // of 999 would show at once in any total it slipped into.
        duplicata(QStringLiteral("00000603"), QStringLiteral("001/001"), dia(12), 999, QStringLiteral("101"), 0, 0);
        conhecimento(QStringLiteral("00000603"), QStringLiteral("E4"), QStringLiteral("1004"), 999);
        // no bill: the simple layouts only
        fatura(QStringLiteral("00000604"), BetaEmitida, dia(3, 10), 30, QStringLiteral("ATIVA"));
        duplicata(QStringLiteral("00000604"), QStringLiteral("001/001"), dia(13), 30, QStringLiteral("101"), 0, 0);
        // stamped late on the period's last day
        fatura(QStringLiteral("00000605"), BetaEmitida, dia(5, 18), 10, QStringLiteral("ATIVA"));
        duplicata(QStringLiteral("00000605"), QStringLiteral("001/001"), dia(15), 10, QStringLiteral("101"), 0, 0);
        conhecimento(QStringLiteral("00000605"), QStringLiteral("E5"), QStringLiteral("1005"), 10);
    }
    // Hides the base method of the same name. The base inserts the invoice with a plain date, then
    // the update sets the value and the full time of issue, which the 18:00 case depends on. The
    // update finds the invoice by number alone, so numbers must not repeat between companies.
    void fatura(const QString &numero, const QString &cnpj, const QDateTime &emissao, double valor, const QString &situacao)
    {
        test::LivroDeReceber::fatura(QStringLiteral("01"), numero, cnpj, emissao.date(), 0, situacao);
        db->exec(QStringLiteral("Update CONTARECEBER set ValorDaFatura=:V, Emissao=:D where Fatura=:F"),
                 {data::Param{QStringLiteral("V"), valor}, quando("D", emissao), data::Param{QStringLiteral("F"), numero}});
    }
    // Hides the base method as well. The situation follows from the settlement date, not from the
    // balance: a valid date gives LIQUIDADA, the default invalid one gives ABERTA. Discount and
    // addition are set afterwards, by invoice number and order, so the pair must be unique.
    void duplicata(const QString &numero, const QString &ordem, const QDateTime &vencimento, double saldo, const QString &portador,
                   double desconto, double acrescimo, const QDateTime &liquidacao = {})
    {
        test::LivroDeReceber::duplicata(QStringLiteral("01"), numero, ordem, vencimento, 0, saldo, portador,
                                        liquidacao.isValid() ? QStringLiteral("LIQUIDADA") : QStringLiteral("ABERTA"), liquidacao);
        db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set Desconto=:D, Acrescimo=:A where Fatura=:F and Ordem=:O"),
                 {data::Param{QStringLiteral("D"), desconto}, data::Param{QStringLiteral("A"), acrescimo}, data::Param{QStringLiteral("F"), numero},
                  data::Param{QStringLiteral("O"), ordem}});
    }
    // Writes the bill and then the row that links it to its invoice. The bill is dated 30 March,
    // before the period the tests ask for, and is still expected in the grouped layouts: the
    // period applies to the invoice. Sender and recipient are the same two clients on every bill,
    // so the grouping by client cannot come from them.
    void conhecimento(const QString &fatura, const QString &controle, const QString &numero, double frete)
    {
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, FreteTotal) values ('01', :C, '01', '01', '01', "
                                "'1', :N, :D, :R, :De, :Fr)"),
                 {data::Param{QStringLiteral("C"), controle}, data::Param{QStringLiteral("N"), numero},
                  quando("D", QDateTime(QDate(2026, 3, 30), QTime(8, 0))), data::Param{QStringLiteral("R"), AlfaEmitida},
                  data::Param{QStringLiteral("De"), BetaEmitida}, data::Param{QStringLiteral("Fr"), frete}});
        db->exec(QStringLiteral("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) values "
                                "('01', :C, '01', :F, 'F01')"),
                 {data::Param{QStringLiteral("C"), controle}, data::Param{QStringLiteral("F"), fatura}});
    }
    // The caller owns the form and deletes it. The period ends on 5 April, the day invoice
    // 00000605 was issued at 18:00.
    TForm_DuplicatasNovo *abre()
    {
        auto *t = new TForm_DuplicatasNovo(&f->broker(remote::identity::Licenca));
        t->RzDateTimeEdit_Inicio->setDate(QDate(2026, 4, 1));
        t->RzDateTimeEdit_Fim->setDate(QDate(2026, 4, 5));
        return t;
    }
    // The texts of the items of one name, over every page.
    static QStringList textos(const print::PageDocument &doc, const QString &nome)
    {
        // Blank items stay in the list as empty strings, so positions still match the printed
        // rows; padding is trimmed and therefore not tested here.
        QStringList r;
        for (const print::Page &p : doc.pages)
            for (const print::PageItem &i : p.items)
                if (i.name == nome && i.kind == print::PageItem::Kind::Text)
                    r << i.text.trimmed();
        return r;
    }
    // Prints with the given break and returns a reference into visto, which the next call resets.
    // A test that needs two printouts side by side must copy the first, as the comparison of the
    // three models does. Without a model the radio buttons stay as they were.
    const print::PageDocument &imprime(TForm_DuplicatasNovo *t, int quebra, QRadioButton *modelo = nullptr)
    {
        t->ComboBox_Quebra->setCurrentIndex(quebra);
        if (modelo)
            modelo->setChecked(true);
        // Without the reset, a click that ends in a message would hand back the previous printout
        // as if it were new.
        visto.reset();
        t->BitBtn_Imprimir->click();
        // Static, so the reference returned for a run that printed nothing outlives the call.
        static print::PageDocument vazio;
        return visto ? *visto : vazio;
    }
    // Gives one entry per row in query order, so an invoice with two duplicatas appears twice.
    static QStringList faturas(const data::ClientDataSet *ds)
    {
        QStringList r;
        const data::DataPacket d = ds->data();
        for (const data::Row &l : d.rows)
            r << l.value(d.indexOf(QStringLiteral("Fatura"))).toString();
        return r;
    }
};

TEST_F(DuplicatasEmitidas, AbertasELiquidadasSoTiramAsCanceladas)
{
    auto *t = abre();
    EXPECT_EQ(t->ComboBox_Situacao->currentText(), QStringLiteral("Abertas e Liquidadas"));
    EXPECT_FALSE(t->RzPanel_Opcoes->isVisibleTo(t));
    imprime(t, 0);
    // the invoice issued at 18:00 on the end day is inside
    EXPECT_EQ(faturas(t->ClientDataSet_RelatorioSimples), (QStringList{"00000601", "00000601", "00000602", "00000604", "00000605"}));
    // The default choice is a fixed condition in the SQL with no parameter, whereas the single
    // situations tried below bind their value to SituacaoDaFatura.
    const Selecao s = selecaoDasDuplicatasEmitidas(t->criterios_());
    EXPECT_TRUE(s.sql.contains(QStringLiteral("CR.SituacaoDaFatura<>'CANCELADA'")));
    EXPECT_FALSE(s.sql.contains(QStringLiteral(":SituacaoDaFatura")));
    struct Caso { int item; const char *situacao; QStringList faturas; };
    // Each case pairs a combo index with the value that must be bound and the invoices expected.
    // No seeded invoice is IMPAGAVEL, so that case checks the empty message instead of the rows.
    const Caso casos[] = {{0, "ATIVA", {"00000601", "00000601", "00000604", "00000605"}},
                          {1, "BAIXADA", {"00000602"}},
                          {3, "IMPAGAVEL", {}}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.situacao);
        t->ComboBox_Situacao->setCurrentIndex(c.item);
        const Selecao sc = selecaoDasDuplicatasEmitidas(t->criterios_());
        ASSERT_TRUE(std::any_of(sc.params.begin(), sc.params.end(),
                                [&](const data::Param &p) { return p.name == QLatin1String("SituacaoDaFatura") && p.value == QLatin1String(c.situacao); }));
        // The message list is compared whole, so anything left from an earlier case would fail
        // this one.
        mensagens.clear();
        imprime(t, 0);
        if (c.faturas.isEmpty())
            EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Sem Movimento para os Parametros Informado!")});
        else
            EXPECT_EQ(faturas(t->ClientDataSet_RelatorioSimples), c.faturas);
    }
    delete t;
}

TEST_F(DuplicatasEmitidas, OEstadoSoFiltraOsLayoutsSimples)
{
    auto *t = abre();
    t->ComboBox_UF->setCurrentIndex(t->ComboBox_UF->findText(QStringLiteral("SP"), Qt::MatchStartsWith));
    // findText gives -1 when nothing matches; requiring an index above 0 stops the test from going
    // on with no state chosen.
    ASSERT_GT(t->ComboBox_UF->currentIndex(), 0);
    // Break 4 is still a simple layout, so SP applies and Alfa's 00000602 drops out; break 5 below
    // is grouped and ignores the same choice.
    imprime(t, 4);
    EXPECT_EQ(faturas(t->ClientDataSet_RelatorioSimples), (QStringList{"00000601", "00000601", "00000604", "00000605"}));
    const print::PageDocument &doc = imprime(t, 5);
    EXPECT_TRUE(t->RzPanel_Opcoes->isVisibleTo(t));
    EXPECT_FALSE(selecaoDasDuplicatasEmitidas(t->criterios_()).sql.contains(QStringLiteral(":Uf")));
    // the other state's invoice is there; the invoice without a bill is not
    EXPECT_EQ(textos(doc, QStringLiteral("QRDBText_Fatura")), (QStringList{"00000601", "00000605", "00000602"}));
    delete t;
}

TEST_F(DuplicatasEmitidas, DuasDuplicatasSomamDuasVezesNoSimplesEUmaNosAgrupados)
{
    auto *t = abre();
    const print::PageDocument &simples = imprime(t, 0);
    ASSERT_EQ(simples.pages.size(), 1);
    EXPECT_EQ(textos(simples, QStringLiteral("QRDBText_ValorDaFatura")), (QStringList{"200,00", "200,00", "50,00", "30,00", "10,00"}));
    // 200+200+50+30+10: the value of 00000601 enters once for each of its two duplicatas. The
    // balance further down is 100+0+0+30+10.
    EXPECT_EQ(textos(simples, QStringLiteral("QRLabel_EmpresaFatura")), QStringList{"490,00"});
    EXPECT_EQ(textos(simples, QStringLiteral("QRLabel_EmpresaDesconto")), QStringList{"5,00"});
    EXPECT_EQ(textos(simples, QStringLiteral("QRLabel_EmpresaAcrescimo")), QStringList{"2,00"});
    EXPECT_EQ(textos(simples, QStringLiteral("QRLabel_GeralSaldo")), QStringList{"140,00"});
    // received: 200-5-100, 200+2-0, 50, 0, 0
    EXPECT_EQ(textos(simples, QStringLiteral("QRExpr_Recebido")), (QStringList{"95,00", "202,00", "50,00", "0,00", "0,00"}));
    EXPECT_EQ(textos(simples, QStringLiteral("QRLabel_GeralRecebido")), QStringList{"347,00"});
    // a zero balance is blank in the simple layout
    EXPECT_EQ(textos(simples, QStringLiteral("QRDBText_Saldo")), (QStringList{"100,00", "", "", "30,00", "10,00"}));
    EXPECT_EQ(textos(simples, QStringLiteral("QRLabel_Site")), QStringList{"www.demo.com.br"});
    EXPECT_EQ(textos(simples, QStringLiteral("QRLabel_Titulo2")),
              QStringList{QString::fromUtf8("Série TODAS - Quebra Simples (Ordem de Fatura) - Filtro Data de Emissão - Duplicatas Abertas e Liquidadas")});

    // From here simples must not be read any more, since this call replaces the document it refers
    // to.
    const print::PageDocument &porPortador = imprime(t, 5, t->RadioButton_SuperAnalitico);
    // the invoice line once, with its first duplicata's dates and balance
    EXPECT_EQ(textos(porPortador, QStringLiteral("QRDBText_Fatura")), (QStringList{"00000601", "00000605", "00000602"}));
    EXPECT_EQ(textos(porPortador, QStringLiteral("QRDBText_Vencimento")), (QStringList{"10/04/2026", "15/04/2026", "12/04/2026"}));
    EXPECT_EQ(textos(porPortador, QStringLiteral("QRDBText_Saldo")), (QStringList{"100,00", "10,00", "0,00"}));
    // Bearer 101 has 200+10 and bearer 102 has 50. The total of 260 is the simple 490 less the
    // second 200 of 00000601 and less the 30 of 00000604, which has no bill.
    EXPECT_EQ(textos(porPortador, QStringLiteral("QRLabel_GrupoValor")), (QStringList{"210,00", "50,00"}));
    EXPECT_EQ(textos(porPortador, QStringLiteral("QRLabel_NomeDoGrupo")), (QStringList{"BANCO ALFA COBRANCA", "BANCO BETA CARTEIRA"}));
    EXPECT_EQ(textos(porPortador, QStringLiteral("QRLabel_GeralValor")), QStringList{"260,00"});
    // its bills once per duplicata
    EXPECT_EQ(textos(porPortador, QStringLiteral("QRDBText_Conhecimento")), (QStringList{"1001", "1002", "1001", "1002", "1005", "1003"}));
    delete t;
}

TEST_F(DuplicatasEmitidas, OsTresModelosEAsSomasDoSinteticoIguaisAsDoAnalitico)
{
    auto *t = abre();
    // Breaks 5, 6 and 7 are the grouped layouts. The synthetic model prints neither invoices nor
    // bills, so its sums can be checked only against those of the analytic one.
    for (int quebra : {5, 6, 7}) {
        SCOPED_TRACE(quebra);
        // A copy on purpose: it is compared with the two printouts that follow, and each of those
        // resets visto.
        const print::PageDocument analitico = imprime(t, quebra, t->RadioButton_Analitico);
        EXPECT_FALSE(textos(analitico, QStringLiteral("QRDBText_Fatura")).isEmpty());
        EXPECT_TRUE(textos(analitico, QStringLiteral("QRDBText_Conhecimento")).isEmpty());
        const print::PageDocument sintetico = imprime(t, quebra, t->RadioButton_Sintetico);
        EXPECT_TRUE(textos(sintetico, QStringLiteral("QRDBText_Fatura")).isEmpty());
        EXPECT_TRUE(textos(sintetico, QStringLiteral("QRDBText_Conhecimento")).isEmpty());
        for (const char *n : {"QRLabel_GrupoValor", "QRLabel_GrupoSaldo", "QRLabel_EmpresaValor", "QRLabel_GeralValor", "QRLabel_GeralSaldo"})
            EXPECT_EQ(textos(sintetico, QLatin1String(n)), textos(analitico, QLatin1String(n))) << n;
        const print::PageDocument super = imprime(t, quebra, t->RadioButton_SuperAnalitico);
        EXPECT_EQ(textos(super, QStringLiteral("QRDBText_Fatura")), textos(analitico, QStringLiteral("QRDBText_Fatura")));
        // Two bills for each of the two duplicatas of 00000601, plus one bill each for 00000602
        // and 00000605, whatever the grouping.
        EXPECT_EQ(textos(super, QStringLiteral("QRDBText_Conhecimento")).size(), 6);
    }
    // by client: the two clients, each closed by its name
    const print::PageDocument porSacado = imprime(t, 6, t->RadioButton_Analitico);
    EXPECT_EQ(textos(porSacado, QStringLiteral("QRLabel_NomeDoGrupo")), (QStringList{"ALFA PECAS LTDA", "BETA MOVEIS S/A"}));
    // Alfa's one invoice is settled; Beta has 100 from 00000601 and 10 from 00000605.
    EXPECT_EQ(textos(porSacado, QStringLiteral("QRLabel_GrupoSaldo")), (QStringList{"0,00", "110,00"}));
    delete t;
}

TEST_F(DuplicatasEmitidas, SemClienteEscolhidoPedeUmEPesquisaNada)
{
    auto *t = abre();
    {
        // Unticking the box opens a look-up dialog; the runner rejects it, so the form is left
        // with no client chosen. The block ends the runner's reach before printing starts.
        ui::ScopedModalRunner rejeita([](QDialog &) { return int(QDialog::Rejected); });
        t->CheckBox_Cliente->setChecked(false);
    }
    mensagens.clear();
    imprime(t, 0);
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Escolha um Cliente")});
    // The data set was not even opened, which shows that the check comes before the query.
    EXPECT_FALSE(t->ClientDataSet_RelatorioSimples->active());
    EXPECT_FALSE(visto.has_value());
    // a chosen client filters by its CNPJ
    t->Cliente->ClientDataSet_Cliente->setParam(QStringLiteral("P0"), AlfaEmitida);
    // Opening the client data set with a CNPJ takes the place of picking a client in the look-up.
    t->Cliente->ClientDataSet_Cliente->open();
    imprime(t, 0);
    EXPECT_EQ(faturas(t->ClientDataSet_RelatorioSimples), QStringList{"00000602"});
    delete t;
}

} // namespace
