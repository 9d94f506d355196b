// The homologation bank against the system's own files: for every bank that writes a remittance
// and reads the return of one layout, a remittance of two titles comes back through the bank's
// return reader registered and paid, with the titles' values and nosso números.
#include "collection/banks/tests/Cnab400DeTeste.h"
#include "collection/banks/OcorrenciasDeRetorno.h"
#include "collection/homologacao/BancoDeHomologacao.h"
#include "collection/RetornoDoBanco.h"

#include <QFile>

using namespace cv::collection;
using namespace cv::collection::teste;

namespace {

// The digits that name a title, whatever zeros the layouts put around them.
QString semZeros(QString s)
{
    s = s.trimmed();
    while (s.startsWith(u'0'))
        s.remove(0, 1);
    return s;
}

class BancoDeHomologacao : public FixtureCnab400 {
protected:
    QString remessa(const char *banco, TLayoutArquivo layout)
    {
        TbolCobranca c;
        prepara(c, banco, 2);
        c.LayoutArquivo = layout;
        c.NomeArquivo = pasta.filePath(QStringLiteral("CB%1%2.REM").arg(QLatin1String(banco)).arg(layout == TLayoutArquivo::laCNAB240 ? 240 : 400));
        EXPECT_TRUE(c.GerarRemessa()) << banco;
        remetidos.clear();
        for (int i = 0; i < c.Titulos.Count(); ++i)
            remetidos << Remetido{c.Titulos.Items(i).ValorDocumento.centavos(), c.Titulos.Items(i).NossoNumero};
        return c.NomeArquivo;
    }
    struct Remetido {
        qint64 centavos;
        QString NossoNumero;
    };
    QList<Remetido> remetidos;
};

struct Caso {
    const char *banco;
    TLayoutArquivo layout;
};

const Caso kCasos[] = {
    {"237", TLayoutArquivo::laCNAB400}, {"008", TLayoutArquivo::laCNAB400}, {"001", TLayoutArquivo::laCNAB400},
    {"104", TLayoutArquivo::laCNAB400}, {"320", TLayoutArquivo::laCNAB400}, {"453", TLayoutArquivo::laCNAB400},
    {"745", TLayoutArquivo::laCNAB400}, {"394", TLayoutArquivo::laCNAB400}, {"041", TLayoutArquivo::laCNAB400},
    {"748", TLayoutArquivo::laCNAB400}, {"341", TLayoutArquivo::laCNAB400}, {"356", TLayoutArquivo::laCNAB400},
    {"389", TLayoutArquivo::laCNAB400}, {"104", TLayoutArquivo::laCNAB240}, {"041", TLayoutArquivo::laCNAB240},
    {"748", TLayoutArquivo::laCNAB240},
};

}  // namespace

TEST_F(BancoDeHomologacao, everyTitleComesBackRegisteredAndPaidThroughTheBanksReader)
{
    for (const Caso &k : kCasos) {
        const QString nome = QStringLiteral("%1 CNAB %2").arg(QLatin1String(k.banco)).arg(k.layout == TLayoutArquivo::laCNAB240 ? 240 : 400);
        SCOPED_TRACE(nome.toStdString());
        const QString arquivo = remessa(k.banco, k.layout);
        QString retorno;
        try {
            retorno = gravaRetornoDaRemessa(arquivo, {}, PedidoDoRetorno{{}, QDate(2026, 5, 2), 0});
        } catch (const std::exception &e) {
            QFile f(arquivo);
            f.open(QIODevice::ReadOnly);
            ADD_FAILURE() << e.what() << "\n" << f.readLine(120).toStdString();
            continue;
        }
        EXPECT_EQ(retorno, arquivo.left(arquivo.size() - 4) + QStringLiteral(".RET"));
        TbolCobranca lido;
        lido.NomeArquivo = retorno;
        try {
            ASSERT_TRUE(lido.LerRetorno());
        } catch (const std::exception &e) {
            ADD_FAILURE() << "the reader refused it: " << e.what();
            continue;
        }
        ASSERT_EQ(lido.Titulos.Count(), 4);
        for (int i = 0; i < 4; ++i) {
            const TbolTitulo &t = lido.Titulos.Items(i);
            const Remetido &r = remetidos[i % 2];
            // bank 356's reader reads no occurrence: its titles come back with their values alone
            if (QLatin1String(k.banco) == QLatin1String("356"))
                EXPECT_TRUE(t.OcorrenciaOriginal.isEmpty()) << i;
            else if (i < 2)
                EXPECT_EQ(t.TipoOcorrencia, TTipoOcorrencia::toRetornoRegistroConfirmado) << i;
            else   // a registered title is paid as such, not "liquidated without registration"
                EXPECT_EQ(t.TipoOcorrencia, TTipoOcorrencia::toRetornoLiquidado) << i << " " << int(t.TipoOcorrencia);
            EXPECT_EQ(t.ValorDocumento.centavos(), r.centavos) << i;
            EXPECT_TRUE(!semZeros(t.NossoNumero).isEmpty() && semZeros(t.NossoNumero).startsWith(semZeros(r.NossoNumero)))
                << i << " read " << t.NossoNumero.toStdString() << ", sent " << r.NossoNumero.toStdString();
            if (i >= 2 && t.DataOcorrencia.valor() != 0)
                EXPECT_EQ(t.DataOcorrencia.paraQDate(), vencimento().paraQDate()) << "paid on its due date";
        }
        // the return screen's own reader takes the file: nothing blank where it reads an amount,
        // the key comes back and the liquidation pays each title's value. It reads no CNAB 240
        // return but 008's, which answers a CNAB 400 remittance in that layout.
        if (k.layout != TLayoutArquivo::laCNAB400)
            continue;
        const QString banco = QLatin1String(k.banco);
        QFile f(retorno);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        try {
            const ArquivoDeRetorno importado = leRetornoDoBanco(f.readAll());
            {
                EXPECT_EQ(importado.banco, banco);
                ASSERT_EQ(importado.detalhes.size(), 4);
                for (int i = 0; i < 4; ++i) {
                    EXPECT_FALSE(importado.detalhes[i].ocorrencia.trimmed().isEmpty()) << i << " the occurrence where the screen reads it";
                    // the two entries, then the two liquidations
                    EXPECT_EQ(importado.detalhes[i].ocorrencia, importado.detalhes[i < 2 ? 0 : 2].ocorrencia) << i;
                    EXPECT_NE(importado.detalhes[i].ocorrencia, importado.detalhes[i < 2 ? 2 : 0].ocorrencia) << i;
                    if (i >= 2)
                        EXPECT_EQ(importado.detalhes[i].dataDaOcorrencia, vencimento().paraQDate()) << i << " paid on its due date";
                    EXPECT_EQ(qRound64(importado.detalhes[i].valorPago * 100), i < 2 ? 0 : remetidos[i % 2].centavos) << i;
                    // 453's remittance carries no firm's field (blanks at 38-62): its return has no key to give back
                    if (banco != u"453")
                        EXPECT_FALSE(importado.detalhes[i].fatura.trimmed().isEmpty()) << i << " the duplicata's key comes back";
                }
            }
        } catch (const ErroDoRetorno &e) {
            ADD_FAILURE() << "the return screen refused it: " << e.mensagem.toStdString();
        }
    }
}

// An occurrence asked for comes back on every title as the bank's own code; a return already
// there is never written over; a file that is no remittance is refused by name.
TEST_F(BancoDeHomologacao, theOccurrenceAskedAndTheFilesItRefuses)
{
    const QString arquivo = remessa("237", TLayoutArquivo::laCNAB400);
    const QString saida = pasta.filePath(QStringLiteral("rejeitado.ret"));
    gravaRetornoDaRemessa(arquivo, saida, PedidoDoRetorno{QStringLiteral("03"), QDate(2026, 5, 2), 0});
    TbolCobranca lido;
    lido.NomeArquivo = saida;
    ASSERT_TRUE(lido.LerRetorno());
    ASSERT_EQ(lido.Titulos.Count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(lido.Titulos.Items(i).OcorrenciaOriginal, "03");

    QFile f(saida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    ASSERT_FALSE(antes.isEmpty());
    try {
        gravaRetornoDaRemessa(arquivo, saida, PedidoDoRetorno{});
        ADD_FAILURE() << "an existing return was written over";
    } catch (const ErroDoBancoDeHomologacao &e) {
        EXPECT_EQ(e.mensagem(), QString::fromUtf8("O arquivo %1 já existe: o retorno não foi gravado").arg(saida));
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    f.close();

    const struct {
        QStringList linhas;
        const char *mensagem;
    } recusas[] = {
        {{QString(400, u' ')}, "O arquivo não é uma remessa de cobrança CNAB 400 ou CNAB 240"},
        {{linha({{1, "01REMESSA01COBRANCA"}, {77, "033"}})}, "O sistema não lê retorno CNAB 400 do banco 033"},
        {{}, "A remessa está vazia"},
    };
    for (const auto &r : recusas) {
        try {
            retornoDaRemessa(r.linhas, {});
            ADD_FAILURE() << r.mensagem;
        } catch (const ErroDoBancoDeHomologacao &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(r.mensagem));
        }
    }
    QFile rem(arquivo);
    ASSERT_TRUE(rem.open(QIODevice::ReadOnly));
    QStringList linhas = QString::fromLatin1(rem.readAll()).split(QStringLiteral("\r\n"));
    linhas.removeLast();
    EXPECT_EQ(retornoDaRemessa(linhas, PedidoDoRetorno{QStringLiteral("6"), QDate(2026, 5, 2), 0}).size(), 4);
    EXPECT_THROW(retornoDaRemessa(linhas, PedidoDoRetorno{QStringLiteral("1x"), {}, 0}), ErroDoBancoDeHomologacao);
}

// An occurrence asked for that the bank's reader takes as a liquidation of any kind pays the
// title's value where the return screen reads it; any other pays nothing.
TEST_F(BancoDeHomologacao, anAskedLiquidationPaysTheTitlesValueOnTheReturnScreen)
{
    const struct {
        const char *banco, *ocorrencia;
        bool paga;
    } casos[] = {{"001", "07", true}, {"001", "06", true}, {"001", "02", false}, {"237", "06", true}, {"237", "03", false},
                 {"104", "22", true}, {"008", "17", true}, {"008", "02", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.banco) + " " + c.ocorrencia);
        const QString arquivo = remessa(c.banco, TLayoutArquivo::laCNAB400);
        const QString saida = pasta.filePath(QStringLiteral("pedido%1%2.ret").arg(QLatin1String(c.banco), QLatin1String(c.ocorrencia)));
        gravaRetornoDaRemessa(arquivo, saida, PedidoDoRetorno{QLatin1String(c.ocorrencia), QDate(2026, 5, 2), 0});
        QFile f(saida);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const ArquivoDeRetorno importado = leRetornoDoBanco(f.readAll());
        ASSERT_EQ(importado.detalhes.size(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(importado.detalhes[i].ocorrencia, QLatin1String(c.ocorrencia)) << i;
            EXPECT_EQ(qRound64(importado.detalhes[i].valorPago * 100), c.paga ? remetidos[i].centavos : 0) << i;
        }
    }
}

// A return written before the titles fall due pays them on its own day: a bank never reports a
// payment on a day still to come, which the return screen would refuse to settle.
TEST_F(BancoDeHomologacao, aTitleNotYetDueIsPaidOnTheReturnsDay)
{
    const QString arquivo = remessa("237", TLayoutArquivo::laCNAB400);
    TbolCobranca lido;
    lido.NomeArquivo = gravaRetornoDaRemessa(arquivo, {}, PedidoDoRetorno{{}, QDate(2026, 4, 20), 0});
    ASSERT_TRUE(lido.LerRetorno());
    ASSERT_EQ(lido.Titulos.Count(), 4);
    for (int i = 2; i < 4; ++i) {
        EXPECT_TRUE(ocorrenciaLiquidada(lido.Titulos.Items(i).TipoOcorrencia)) << i;
        EXPECT_EQ(lido.Titulos.Items(i).DataOcorrencia.paraQDate(), QDate(2026, 4, 20)) << i;
    }
}
