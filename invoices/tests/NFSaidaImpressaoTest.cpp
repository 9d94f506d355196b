// Printing an outgoing invoice through the in-process logistics server: the invoice and its
// parties as the layouts read them, the not-found message, codes without a layout, and the
// responsible persons' password that no look-up brings to the workstation.
#include "invoices/Consultas.h"
#include "invoices/NFSaidaImpressao.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::invoices;

namespace {

// Answers Ok to every message at once, so no dialog waits for a user, and keeps the texts for
// comparison.
class MensagensDaNota : public ui::MessageSink {
public:
    ui::MessageResult show(const ui::Message &m) override
    {
        texts << m.text;
        return ui::MessageResult::Ok;
    }
    QStringList texts;
};

// Prepares one complete invoice, control 000000000077, with values that differ by source, so that
// a printed cell tells which table or column the layout took it from.
class NFSaidaImpressaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::setMessageSink(&mensagens);
        // Two brokers are needed: the invoice goes through the logistics server, the shared
        // look-ups through the licence one.
        DefineBrokerDaNotaDeSaida(&f.broker(remote::identity::Logistica));
        shell::DefineBrokersDasConsultas(&f.broker(remote::identity::Licenca), nullptr);
        // The hook keeps each finished document in memory and returns true to report success. The
        // previous hook is stored so TearDown can restore it.
        anterior = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos << d;
            return true;
        });
        ufAntes = shell::Config().Uf;
        // The company is put in the same state as the customer. The CFOP is stored below as 102
        // and expected on paper as 5102, where the leading 5 marks an outgoing operation within
        // the state.
        shell::Config().Uf = QStringLiteral("SP");
        // The clock is set a week after the invoice's issue date, so a printed 17/12/2026 can only
        // be the current day and 10/12/2026 the issue.
        f.setClock(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        auto c = f.connection();
        c->exec("Insert Into CLIENTE (Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, Inscricao, "
                "NumeroDaLoja, NumeroDoRoteiro, Prazo) Values ('11.222.333/0001-44', 'LOJAS REUNIDAS LTDA', 'RUA', 'DAS FLORES', "
                "'45', 'CENTRO', 'CAMPINAS', 'SP', '13010-000', '123', '0042', 'R7', 10)");
        // The carrier is an ordinary CLIENTE row as well; the invoice points to it by Cnpj in
        // Transportadora, and its name is what layout 0003 prints.
        c->exec("Insert Into CLIENTE (Cnpj, RazaoSocial, Uf) Values ('99.888.777/0001-66', 'TRANSPORTES RAPIDOS SA', 'SP')");
        c->exec("Insert Into NOTAFISCALDESAIDA (FilialLancamento, Controle, Filial, NotaFiscal, Emissao, Cliente, Destinatario, "
                "Transportadora, CifFob, Observacao, CodigoDaCampanhaVRK, AliquotaDeIss, ValorDoIss, Situacao) Values ('01', "
                "'000000000077', '01', '00000123', :E, '11.222.333/0001-44', '11.222.333/0001-44', '99.888.777/0001-66', 'CIF', "
                "'', '0000004321', 0, 0, 'AGUARDANDO IMPRESSAO')",
                {{"E", QDateTime(QDate(2026, 12, 10), QTime(0, 0))}});
        c->exec("Insert Into PRODUTO (Filial, CodigoDoProduto, CodigoDoProdutoCliente, Descricao, ImprimeKitNaNf) Values "
                "('01', 'P1', 'CLI-1', 'CHAPA', 'NAO')");
        // The same product P1 gets a second description here. Layout 0003 is expected to print KIT
        // CAMPANHA, while 0001 and 0002 print CHAPA from PRODUTO.
        c->exec("Insert Into ProdutoVRK (Filial, CodigoDoProduto, CodigoDoCliente, DescricaoDoProduto) Values "
                "('01', 'P1', 'VRK-1', 'KIT CAMPANHA')");
        c->exec("Insert Into ProdutoEmbalagem (CodigoDoProduto, Unidade, Conteudo) Values ('P1', 'UN', 'CX 10')");
        // Two equal items of 2 x 1.5 = 3 each: they fill two consecutive print lines and add up to
        // the 6,00 expected in layout 0003.
        for (const char *seq : {"001", "002"})
            c->exec("Insert Into NOTAFISCALDESAIDAITEM (FilialLancamento, Controle, Sequencia, CodigoDoProduto, Quantidade, "
                    "ValorUnitario, TotalDoItem, AliquotaDeIcms, Icms, Unidade) Values ('01', '000000000077', :S, 'P1', 2, "
                    "1.5, 3, 0, 0, 'UN')",
                    {{"S", seq}});
        c->exec("Insert Into CFOP (Cfop, TipoDeOperacao, Descricao) Values ('102', 'SAIDA', 'VENDA')");
        c->exec("Insert Into NOTAFISCALDESAIDACFOP (FilialLancamento, Controle, TipoDeOperacao, Cfop) Values "
                "('01', '000000000077', 'SAIDA', '102')");
        c->exec("Insert Into OBSERVACAONOTAFISCAL (CodigoDaObs, Observacao) Values ('0001', 'ENTREGA')");
        c->exec("Insert Into OBSERVACAONOTAFISCALLINHA (CodigoDaObs, Sequencia, Linha) Values ('0001', '001', 'LINHA UM'), "
                "('0001', '002', 'LINHA DOIS')");
        // This row links the invoice to observation 0001; the printed text comes from the lines
        // stored under that code, in order of Sequencia.
        c->exec("Insert Into NotaFiscalDeSaidaObs (FilialLancamento, Controle, Sequencia, CodigoDaObs) Values "
                "('01', '000000000077', '001', '0001')");
    }
    void TearDown() override
    {
        // Whatever SetUp replaced globally is undone here, since the hook and the sink refer to
        // members of this fixture. The form is released before its broker is withdrawn.
        print::setTextOutputHook(anterior);
        LiberaForm_NFSaidaImpressao();
        DefineBrokerDaNotaDeSaida(nullptr);
        shell::DefineBrokersDasConsultas(nullptr, nullptr);
        shell::Config().Uf = ufAntes;
        ui::setMessageSink(nullptr);
    }

    // Finds the text at an exact line and column of the latest document. Pages count from 1;
    // value() yields an empty page for a number out of range, so the result is then an empty
    // string. If several cells share a position the last one wins. At least one document must have
    // been printed, because last() requires it.
    QString em(int pagina, int linha, int coluna) const
    {
        QString t;
        for (const print::TextCell &c : impressos.last().pages.value(pagina - 1).cells)
            if (c.line == linha && c.column == coluna)
                t = c.text;
        return t;
    }

    // Declared first, so the server is still alive while the members below it are destroyed.
    test::ServerFixture f;
    MensagensDaNota mensagens;
    print::TextOutputHook anterior;
    QList<print::TextDocument> impressos;
    QString ufAntes;
};

} // namespace

TEST_F(NFSaidaImpressaoTest, aControlWithoutInvoiceSaysSoAndPrintsNothing)
{
    ImprimeNotaFiscalDeSaida("01", "000000000999", "0003", "NAO");
    // The message must carry the control number that was asked for, and it must be the only
    // message.
    EXPECT_EQ(mensagens.texts, QStringList{"Este Número de Controle 000000000999 de Nota Fiscal não foi encontrada"});
    EXPECT_TRUE(impressos.isEmpty());
}

TEST_F(NFSaidaImpressaoTest, layout0003ReadsTheInvoiceItsPartiesAndItsObservationLines)
{
    ImprimeNotaFiscalDeSaida("01", "000000000077", "0003", "NAO");
    // Any message is shown as the failure text, which gives the reason why nothing was printed.
    ASSERT_TRUE(mensagens.texts.isEmpty()) << mensagens.texts.join("|").toStdString();
    ASSERT_EQ(impressos.size(), 1);
    const print::TextDocument &d = impressos.last();
    EXPECT_EQ(d.settings.title, "Nota de Saida: 00000123");
    // The last argument asks for a preview: NAO prints layout 0003 directly.
    EXPECT_FALSE(d.settings.preview.enabled);
    ASSERT_EQ(d.pages.size(), 1);
    EXPECT_EQ(em(1, 3, 89), "00000123");
    EXPECT_EQ(em(1, 12, 3), "VENDA");
    EXPECT_EQ(em(1, 12, 34), "5102");
    EXPECT_EQ(em(1, 15, 3), "LOJAS REUNIDAS LTDA");
    EXPECT_EQ(em(1, 15, 88), "10/12/2026");
    EXPECT_EQ(em(1, 23, 2), "P1");
    EXPECT_EQ(em(1, 23, 11), "KIT CAMPANHA");
    // The second item sits one line below the first, so each item takes a single line in this
    // layout.
    EXPECT_EQ(em(1, 24, 11), "KIT CAMPANHA");
    EXPECT_EQ(em(1, 43, 3), "LINHA UM");
    EXPECT_EQ(em(1, 44, 3), "LINHA DOIS");
    // The total is right-aligned in 14 characters: ten blanks before 6,00.
    EXPECT_EQ(em(1, 46, 82), "          6,00");
    EXPECT_EQ(em(1, 51, 2), "TRANSPORTES RAPIDOS SA");
    EXPECT_EQ(em(1, 51, 55), "1");
    EXPECT_EQ(em(1, 60, 2), "LOJA    - 0042      ");   // the store number is a fixed-width column
}

TEST_F(NFSaidaImpressaoTest, otherLayoutsAndCodesWithoutOne)
{
    ImprimeNotaFiscalDeSaida("01", "000000000077", "0002", "SIM");
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_TRUE(impressos.last().settings.preview.enabled);
    EXPECT_EQ(em(1, 24, 3), "CLI-1");
    // Layout 0002 joins the description and the content from ProdutoEmbalagem, and takes the
    // customer's product code CLI-1 where 0003 prints P1.
    EXPECT_EQ(em(1, 24, 14), "CHAPA CX 10");

    ImprimeNotaFiscalDeSaida("01", "000000000077", "0001", "NAO");
    ASSERT_EQ(impressos.size(), 2);
    // Layout 0001 opens the preview even though NAO was passed, unlike 0003.
    EXPECT_TRUE(impressos.last().settings.preview.enabled);
    EXPECT_EQ(em(1, 10, 85), "17/12/2026");
    EXPECT_EQ(em(1, 17, 9), "CHAPA");

    ImprimeNotaFiscalDeSaida("01", "000000000077", "0004", "NAO");
    // A code without a layout ends silently: the count stays at the two earlier documents and no
    // message appears.
    EXPECT_EQ(impressos.size(), 2);
    EXPECT_TRUE(mensagens.texts.isEmpty());
}

TEST_F(NFSaidaImpressaoTest, theResponsiblePersonsPasswordNeverLeavesTheServer)
{
    // The row holds a real value in Senha, so its absence from the result below is not due to an
    // empty column.
    f.connection()->exec("Insert Into CLIENTERESPONSAVEL (Filial, Cnpj, CodigoDoResponsavel, Responsavel, Senha) Values "
                         "('01', '11.222.333/0001-44', '000001', 'ANA', 'segredo')");
    data::ClientDataSet ds;
    ds.setRemoteServer(&f.broker(remote::identity::Licenca));
    ds.setProviderName("DataSetProvider_Geral");
    ds.setCommandText(consulta::notasaida::Responsaveis);
    ds.setParam("Filial", "01");
    ds.setParam("Cnpj", "11.222.333/0001-44");
    ds.open();
    // The record has to be found first; with no row, the missing field would prove little about
    // what the query returns.
    EXPECT_EQ(ds.recordCount(), 1);
    // findField answers null for a column that is not in the result, so the field must be absent
    // altogether rather than present and blank.
    EXPECT_EQ(ds.findField("Senha"), nullptr);
    EXPECT_FALSE(QString::fromUtf8(consulta::notasaida::Responsaveis).contains("Senha", Qt::CaseInsensitive));

    data::ClientDataSet todos;
    todos.setRemoteServer(&f.broker(remote::identity::Licenca));
    todos.setProviderName("DataSetProvider_Geral");
    // Asking for every column by hand would include Senha. The refusal is expected at open(), when
    // the command reaches the server, and arrives as a RemoteError.
    todos.setCommandText("Select * From CLIENTERESPONSAVEL Where Filial = :Filial and Cnpj = :Cnpj");
    todos.setParam("Filial", "01");
    todos.setParam("Cnpj", "11.222.333/0001-44");
    EXPECT_THROW(todos.open(), data::RemoteError);
}
