// The receivables fund screen offscreen against the in-process server on SQLite or PostgreSQL:
// the bearer list by boleto set-up, the search of one bearer's active invoices in the period, the
// placeholder columns (a CPF's 11 digits, an unpunctuated CNPJ left empty), a removed duplicata,
// and the workbook read back, replaced only after Yes.
#include "billing/relatorios/AlfaFidc.h"
#include "billing/relatorios/tests/LivroDeReceber.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/PlanilhaLida.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace cv;
using namespace cv::billing::relatorios;

namespace {

const QString CpfDoFundo = QStringLiteral("123.456.789-09"), SemPontosDoFundo = QStringLiteral("33333333000133"), BetaDoFundo = QStringLiteral("22.222.222/0001-22");

// Adds to the ledger fixture the invoices that the search must find and those it must leave out.
// Both tests rely on the same four expected rows and on their order.
class AlfaFidc : public test::LivroDeReceber {
protected:
    void SetUp() override
    {
        test::LivroDeReceber::SetUp();
        // A skip raised in the base SetUp only leaves that function, so without this check the
        // inserts below would still run.
        if (IsSkipped())
            return;
        cliente(CpfDoFundo, QStringLiteral("JOAO DA SILVA"));
        cliente(SemPontosDoFundo, QStringLiteral("GAMA SEM PONTOS LTDA"));
        // An Update, so it needs this client's row to exist already; otherwise it would change
        // nothing and the address checks would fail.
        db->exec(QStringLiteral("Update CLIENTE set CobTipoDeEndereco='AV', CobEndereco='PAULISTA', CobNumero='1000', CobBairro='BELA VISTA', "
                                "CobCidade='SAO PAULO', CobUf='SP', CobCep='01310-100' where Cnpj=:C"),
                 {data::Param{QStringLiteral("C"), BetaDoFundo}});
        db->exec(QStringLiteral("Insert into CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) values (:C, 'TELEFONE COMERCIAL', "
                                "'(11)3000-0001', 'MARIA')"),
                 {data::Param{QStringLiteral("C"), BetaDoFundo}});
        // two boleto set-ups of bearer 101: listed twice
        for (const char *seq : {"001", "002"})
            db->exec(QStringLiteral("Insert into CONTABANCARIABLOQUETO (CodigoDaConta, Sequencia) values ('101', :S)"),
                     {data::Param{QStringLiteral("S"), QLatin1String(seq)}});
        const auto dia = [](int d, int h = 0) { return QDateTime(QDate(2026, 4, d), QTime(h, 0)); };
        // issued at 09:30 on the period's last day: inside, the end takes its whole day
        fatura(QStringLiteral("01"), QStringLiteral("00000501"), BetaDoFundo, QDate(2026, 4, 5));
        duplicata(QStringLiteral("01"), QStringLiteral("00000501"), QStringLiteral("001/002"), dia(20), 100, 100, QStringLiteral("101"));
        // Settled, with no balance left, yet its invoice is active: the search must list it and
        // the total must count its full 100.
        duplicata(QStringLiteral("01"), QStringLiteral("00000501"), QStringLiteral("002/002"), dia(30), 100, 0, QStringLiteral("101"),
                  QStringLiteral("LIQUIDADA"), dia(9));
        // The discount makes this instalment worth 100 - 12.5 = 87.5 in both the total and the
        // workbook.
        db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set Desconto=12.5 where Fatura='00000501' and Ordem='001/002'"));
        fatura(QStringLiteral("01"), QStringLiteral("00000502"), CpfDoFundo, QDate(2026, 4, 2));
        duplicata(QStringLiteral("01"), QStringLiteral("00000502"), QStringLiteral("001/001"), dia(25), 40, 40, QStringLiteral("101"));
        fatura(QStringLiteral("01"), QStringLiteral("00000503"), SemPontosDoFundo, QDate(2026, 4, 3));
        duplicata(QStringLiteral("01"), QStringLiteral("00000503"), QStringLiteral("001/001"), dia(26), 30, 30, QStringLiteral("101"));
        // cancelled, another bearer, outside the period: never listed
        fatura(QStringLiteral("01"), QStringLiteral("00000504"), BetaDoFundo, QDate(2026, 4, 3), 0, QStringLiteral("CANCELADA"));
        duplicata(QStringLiteral("01"), QStringLiteral("00000504"), QStringLiteral("001/001"), dia(26), 500, 500, QStringLiteral("101"));
        fatura(QStringLiteral("01"), QStringLiteral("00000505"), BetaDoFundo, QDate(2026, 4, 3));
        duplicata(QStringLiteral("01"), QStringLiteral("00000505"), QStringLiteral("001/001"), dia(26), 600, 600, QStringLiteral("102"));
        // Issued on the 6th, one day after the end of the period that abre sets.
        fatura(QStringLiteral("01"), QStringLiteral("00000506"), BetaDoFundo, QDate(2026, 4, 6));
        duplicata(QStringLiteral("01"), QStringLiteral("00000506"), QStringLiteral("001/001"), dia(26), 700, 700, QStringLiteral("101"));
    }
    // The screen has no parent, so each test deletes it. The period runs from 1 to 5 April and
    // matches the issue dates in SetUp.
    TForm_AlfaFidc *abre()
    {
        auto *t = new TForm_AlfaFidc(&f->broker(remote::identity::Faturamento));
        t->DateTimePicker_Inicio->setDate(QDate(2026, 4, 1));
        t->DateTimePicker_Fim->setDate(QDate(2026, 4, 5));
        return t;
    }
    // Reads one column by name in row order; trimming keeps blank padding in stored text out of
    // the comparison.
    static QStringList coluna(const data::DataPacket &d, const char *nome)
    {
        QStringList r;
        for (const data::Row &l : d.rows)
            r << l.value(d.indexOf(QLatin1String(nome))).toString().trimmed();
        return r;
    }
};

TEST_F(AlfaFidc, PesquisaAsDuplicatasAtivasDoPortadorComAsColunasPreenchidas)
{
    auto *t = abre();
    QStringList itens;
    for (int i = 0; i < t->ComboBox_Portador->count(); ++i)
        itens << t->ComboBox_Portador->itemText(i);
    // the demo's accounts and the ledger's, bearer 101 once per set-up
    EXPECT_EQ(itens.filter(QStringLiteral("101-")), (QStringList{"101-BANCO ALFA COBRANCA", "101-BANCO ALFA COBRANCA"}));
    EXPECT_EQ(itens.first(), QStringLiteral("001-CAIXA"));
    EXPECT_EQ(t->ComboBox_Portador->currentIndex(), 0);
    // Cleared so that the next check sees only the message of this search; the first bearer in the
    // list has no invoices in the period.
    mensagens.clear();
    t->BitBtn_Pesquisar->click();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não Registros os dados informado...")});
    // This text is in the list twice, once per set-up. The four rows expected below show that the
    // second set-up does not double the result.
    t->ComboBox_Portador->setCurrentText(QStringLiteral("101-BANCO ALFA COBRANCA"));
    t->BitBtn_Pesquisar->click();
    const data::DataPacket d = t->ClientDataSet_Alfa->data();
    // the paid duplicata of an active invoice is there; cancelled, other bearer and later issue are not
    EXPECT_EQ(coluna(d, "Fatura"), (QStringList{"00000501", "00000501", "00000502", "00000503"}));
    EXPECT_EQ(coluna(d, "TipoDeRegistro"), (QStringList{"1", "1", "1", "1"}));
    EXPECT_EQ(coluna(d, "TipoDeTitulo"), (QStringList{"D/C", "D/C", "D/C", "D/C"}));
    EXPECT_EQ(coluna(d, "TipoDePessao"), (QStringList{"1", "1", "1", "1"}));
    // In row order: the punctuated number is reduced to its digits for both instalments, the CPF
    // to its 11 digits, and the number stored without punctuation comes out empty.
    EXPECT_EQ(coluna(d, "Cnpj"), (QStringList{"22222222000122", "22222222000122", "12345678909", ""}));
    EXPECT_EQ(coluna(d, "Endereco").first(), QStringLiteral("AV PAULISTA 1000"));
    EXPECT_EQ(coluna(d, "Contato").first(), QStringLiteral("(11)3000-0001"));
    EXPECT_EQ(coluna(d, "Nome").first(), QStringLiteral("MARIA"));
    // The discounted instalment, the settled one at full value, then the CPF client's and the
    // unpunctuated client's: 257.50 in all.
    EXPECT_DOUBLE_EQ(t->total(), 87.5 + 100 + 40 + 30);
    EXPECT_EQ(t->Edit_Total->text(), QStringLiteral("R$ 257,50"));
    // The search must leave the cursor on the first row, whatever it walked through to add up the
    // total.
    EXPECT_EQ(t->ClientDataSet_Alfa->recNo(), 1);
    // taken off the list: only after Yes
    t->ClientDataSet_Alfa->last();
    // Answers are set before the click, because the question is asked while click is still
    // running.
    mensagens.answerNo();
    t->BitBtn_Retirar->click();
    EXPECT_EQ(t->ClientDataSet_Alfa->recordCount(), 4);
    mensagens.answerYes();
    t->BitBtn_Retirar->click();
    EXPECT_EQ(mensagens.messages.last().text, QStringLiteral("Retirar esta Duplicata da Lista de Envio? "));
    EXPECT_EQ(coluna(t->ClientDataSet_Alfa->data(), "Fatura"), (QStringList{"00000501", "00000501", "00000502"}));
    // The last row was worth 30, so 257.50 falls to 227.50: the total is brought up to date by the
    // removal.
    EXPECT_EQ(t->Edit_Total->text(), QStringLiteral("R$ 227,50"));
    delete t;
}

TEST_F(AlfaFidc, OArquivoLidoDeVoltaEUmArquivoExistenteSoSubstituidoComSim)
{
    QTemporaryDir dir;
    const QString arquivo = QDir(dir.path()).filePath(QStringLiteral("fundo.xlsx"));
    auto *t = abre();
    t->ComboBox_Portador->setCurrentText(QStringLiteral("101-BANCO ALFA COBRANCA"));
    t->BitBtn_Pesquisar->click();
    t->ClientDataSet_Alfa->last();
    mensagens.answerYes();
    t->BitBtn_Retirar->click();   // 00000503 off
    int dialogos = 0;
    // Stands in for the file dialog and counts its calls: the first three return the path, later
    // ones a null string, as when the user leaves the dialog.
    t->escolheArquivo = [&] { return ++dialogos <= 3 ? arquivo : QString(); };
    EXPECT_TRUE(t->SalvarEmExcel());
    EXPECT_EQ(dialogos, 1);
    const test::PlanilhaLida p = test::lePlanilha(arquivo);
    // The header and the three rows left after the removal.
    ASSERT_EQ(p.linhas.size(), 4);
    // The padded headings are compared with their trailing blanks, so those are part of the
    // expected workbook.
    EXPECT_EQ(p.linhas[0], (QStringList{"T", "T/T", "CNPJ/CPF      ", "N DOC", "VALOR", "DATA      ", QString::fromUtf8("RAZÃO SOCIAL"), "P",
                                        QString::fromUtf8("ENDEREÇO"), "BAIRRO", "CIDADE", "UF", "CEP", "Contato", "Nome"}));
    // The date is stored as a day count from 30 December 1899: 20 April 2026 is 46132. The value
    // is already net of the discount.
    EXPECT_EQ(p.linhas[1], (QStringList{"1", "D/C", "22222222000122", "00000501", "87.5", QString::number(QDate(1899, 12, 30).daysTo(QDate(2026, 4, 20))),
                                        "BETA MOVEIS S/A", "1", "AV PAULISTA 1000", "BELA VISTA", "SAO PAULO", "SP", "01310-100",
                                        "(11)3000-0001", "MARIA"}));
    EXPECT_EQ(p.tipos[1][2], QStringLiteral("s"));   // the document as text
    EXPECT_EQ(p.tipos[1][4], QString());              // the value as a number
    // Row 0 is the header, so row 3 is the CPF client's invoice, after the two instalments of the
    // first.
    EXPECT_EQ(p.celula(3, 2), QStringLiteral("12345678909"));
    EXPECT_EQ(p.celula(3, 7), QStringLiteral("1"));
    // the file exists: No asks again for a name, Yes replaces it
    t->ClientDataSet_Alfa->first();
    dialogos = 0;
    mensagens.clear();
    // The answers are used up in the order in which the questions come: removal, first replacement
    // question, second one. Swapping them would keep the row or end the save at the first dialog.
    mensagens.answerYes();   // the removal
    mensagens.answerNo();
    mensagens.answerYes();
    t->BitBtn_Retirar->click();
    EXPECT_TRUE(t->SalvarEmExcel());
    // One dialog for the refused name and one for the accepted one.
    EXPECT_EQ(dialogos, 2);
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("fundo.xlsx já existe. Deseja substitui-lo?"));
    // The header and two rows: the first instalment has just been removed, so the smaller count
    // shows that the file really was replaced.
    EXPECT_EQ(test::lePlanilha(arquivo).linhas.size(), 3);
    // No and then leaving the dialog writes nothing
    mensagens.answerNo();
    // Starting at 2, the next dialog is the third and still returns the existing file; after No
    // the fourth returns a null string, and SalvarEmExcel must give false.
    dialogos = 2;
    EXPECT_FALSE(t->SalvarEmExcel());
    EXPECT_EQ(test::lePlanilha(arquivo).linhas.size(), 3);
    delete t;
}

} // namespace
