// Printing a service invoice through the in-process operational server: the invoice, its
// client and lists as the forms read them, the not-found message, the missing ICMS rate and
// codes without a text form.
#include "invoices/NfsImpressao.h"

#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

class MensagensDaNfs : public ui::MessageSink {
public:
    ui::MessageResult show(const ui::Message &m) override
    {
        texts << m.text;
        return ui::MessageResult::Ok;
    }
    QStringList texts;
};

class NfsImpressaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::setMessageSink(&mensagens);
        invoices::DefineBrokerDaNotaDeServico(&f.broker(remote::identity::Operacional));
        anterior = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos << d;
            return true;
        });
        ufAntes = shell::Config().Uf;
        shell::Config().Uf = QStringLiteral("SP");
        auto c = f.connection();
        c->exec("Insert Into CLIENTE (Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, Inscricao) "
                "Values ('11.222.333/0001-44', 'LOJAS REUNIDAS LTDA', 'RUA', 'DAS FLORES', '45', 'CENTRO', 'CAMPINAS', 'MG', "
                "'13010-000', '123')");
        c->exec("Insert Into CLIENTECONTATO (Cnpj, TipoDeContato, Contato) Values ('11.222.333/0001-44', 'TELEFONE COMERCIAL', "
                "'19 3333-4444')");
        c->exec("Insert Into NOTAFISCALDESERVICO (FilialLancamento, Controle, FilialOrigem, NotaFiscal, Cnpj, Emissao, "
                "CodigoDeFaturamento, SerieDaNotaFiscal, TotalDaNota, TotalDoIss, SituacaoImpressao) Values ('01', '000000000077', "
                "'01', '00000042', '11.222.333/0001-44', :E, '001', 'NFS', 340, 17, 'DOCUMENTO IMPRESSO')",
                {{"E", QDateTime(QDate(2026, 12, 10), QTime(0, 0))}});
        for (const char *s : {"000001", "000002"})
            c->exec("Insert Into NOTAFISCALDESERVICOITEM (FilialLancamento, Controle, CodigoDoServico, UnidadeDeMedida, Unitario, "
                    "Quantidade, TotalDoItem, DescricaoDoServico) Values ('01', '000000000077', :S, 'HR', 85, 2, 170, :D)",
                    {{"S", s}, {"D", QStringLiteral("SERVICO ") + QLatin1String(s)}});
        c->exec("Insert Into NOTAFISCALDESERVICOITEMCOMPTO (FilialLancamento, Controle, CodigoDoServico, Linha, Complemento) Values "
                "('01', '000000000077', '000001', '001', 'DETALHE DO PRIMEIRO')");
        c->exec("Insert Into NOTAFISCALDESERVICODUPLICATAS (FilialLancamento, Controle, Vencimento, Valor) Values "
                "('01', '000000000077', :V, 340)",
                {{"V", QDateTime(QDate(2027, 1, 9), QTime(0, 0))}});
        c->exec("Insert Into OBSERVACAONOTAFISCAL (CodigoDaObs, Observacao) Values ('0001', 'ENTREGA')");
        c->exec("Insert Into OBSERVACAONOTAFISCALLINHA (CodigoDaObs, Sequencia, Linha) Values ('0001', '001', 'LINHA UM'), "
                "('0001', '002', 'LINHA DOIS')");
        c->exec("Insert Into notafiscaldeservicoobs (FilialLancamento, Controle, CodigoDaObservacao) Values "
                "('01', '000000000077', '0001')");
    }
    void TearDown() override
    {
        print::setTextOutputHook(anterior);
        invoices::LiberaForm_NFSI();
        invoices::DefineBrokerDaNotaDeServico(nullptr);
        shell::Config().Uf = ufAntes;
        ui::setMessageSink(nullptr);
    }

    QString em(int linha, int coluna) const
    {
        QString t;
        for (const print::TextCell &c : impressos.last().pages.value(0).cells)
            if (c.line == linha && c.column == coluna)
                t = c.text;
        return t;
    }

    test::ServerFixture f;
    MensagensDaNfs mensagens;
    print::TextOutputHook anterior;
    QList<print::TextDocument> impressos;
    QString ufAntes;
};

} // namespace

TEST_F(NfsImpressaoTest, eachTextFormReadsTheInvoiceItsClientAndItsLists)
{
    const struct {
        const char *codigo;
        int linha, coluna;
        const char *texto;
    } casos[] = {
        {"0001", 1, 93, "00000042"},
        {"0001", 9, 3, "LOJAS REUNIDAS LTDA"},
        {"0001", 13, 31, "19 3333-4444"},
        {"0001", 16, 72, "Vencimento: 09/01/2027"},
        {"0001", 35, 3, "SERVICO 000001"},
        {"0001", 36, 3, "DETALHE DO PRIMEIRO"},
        {"0001", 37, 3, "SERVICO 000002"},
        {"0001", 36, 88, "     17,00"},
        {"0002", 21, 17, "30/60/90 DIAS"},
        {"0002", 25, 18, "SERVICO 000001"},
        {"0002", 26, 18, "DETALHE DO PRIMEIRO"},
        {"0002", 50, 18, "LINHA DOIS"},
        {"0002", 49, 18, "LINHA UM"},
        {"0002", 52, 91, "340,00"},
    };
    for (const auto &caso : casos) {
        impressos.clear();
        EXPECT_TRUE(invoices::ImprimirNotaFiscalServico("01", "000000000077", QLatin1String(caso.codigo)));
        ASSERT_EQ(impressos.size(), 1) << caso.codigo;
        EXPECT_EQ(em(caso.linha, caso.coluna), QString::fromUtf8(caso.texto)) << caso.codigo << " " << caso.linha << "/" << caso.coluna;
        EXPECT_EQ(impressos.last().settings.title, "Nota Serviço: 00000042");
    }
    EXPECT_TRUE(mensagens.texts.isEmpty()) << mensagens.texts.join(u'\n').toStdString();
}

TEST_F(NfsImpressaoTest, form0004NeedsTheRateOfTheTwoStates)
{
    EXPECT_FALSE(invoices::ImprimirNotaFiscalServico("01", "000000000077", "0004"));
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_EQ(mensagens.texts, QStringList{"Não foi possível definir uma Alíquota de ICMS para a Origem SPcom Destino MG"});

    f.connection()->exec("Insert Into ICMS (UFOrigem, UFDestino, AliquotaContribuinte) Values ('SP', 'MG', 12.9)");
    EXPECT_TRUE(invoices::ImprimirNotaFiscalServico("01", "000000000077", "0004"));
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(em(23, 148), "12%");
    EXPECT_EQ(em(42, 40), "     40,80");
}

TEST_F(NfsImpressaoTest, aMissingInvoiceOrACodeWithoutTextFormPrintsNothing)
{
    EXPECT_FALSE(invoices::ImprimirNotaFiscalServico("01", "000000000099", "0001"));
    EXPECT_EQ(mensagens.texts, QStringList{"Este Número de controle 000000000099 de Nota Fiscal não foi encontrada"});
    mensagens.texts.clear();
    for (const char *codigo : {"0003", "0009"})
        EXPECT_FALSE(invoices::ImprimirNotaFiscalServico("01", "000000000077", QLatin1String(codigo))) << codigo;
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_TRUE(mensagens.texts.isEmpty());
}
