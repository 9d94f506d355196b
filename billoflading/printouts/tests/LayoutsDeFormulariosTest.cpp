// The bill of lading forms at 8 and 6 lines per inch (0013, 0023, 0027 to 0033, 0035) rendered
// from a print record made in memory: golden pages of 0013 and 0035, the forms' edge cases as
// one table of rows, and a sweep over the ten codes with one full bill.
#include "billoflading/printouts/Instalacao.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextLayout.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

using namespace cv;
using namespace cv::billoflading::printouts;
using data::DataPacket;
using data::FieldDef;
using data::FieldType;
using print::TextDocument;

namespace {

const QString RemetenteF = QStringLiteral("11.111.111/0001-11  ");
const QString DestinatarioF = QStringLiteral("22.222.222/0001-22  ");
const QString PagadorF = QStringLiteral("44.444.444/0001-44  ");
const QString ConsignatarioF = QStringLiteral("55.555.555/0001-55  ");

struct Bill {
    QList<std::pair<QString, QVariant>> campos;
    QStringList notas;
    QStringList observacoes;

    void define(const QString &campo, const QVariant &valor)
    {
        for (auto &[nome, v] : campos)
            if (nome == campo) {
                v = valor;
                return;
            }
        campos.append({campo, valor});
    }
};

QStringList numerosDeNotas(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')).leftJustified(12);
    return out;
}

Bill billCompleto()
{
    Bill c;
    const QList<std::pair<const char *, QVariant>> campos{
        {"FilialLancamento", "01"}, {"Controle", "000000000001"}, {"Conhecimento", "123456      "},
        {"DataDeEmissao", QDateTime(QDate(2026, 3, 7), QTime(0, 0))}, {"ClasseCfop", "5"}, {"Cfop", "353"},
        {"CnpjRemetente", RemetenteF}, {"CnpjDestinatario", DestinatarioF}, {"CnpjResponsavelPeloFrete", PagadorF},
        {"CnpjConsignatario", ConsignatarioF}, {"CifFob", "CIF"}, {"Natureza", "PECAS AUTOMOTIVAS DIVERSAS"},
        {"Especie", "CAIXAS"}, {"Volumes", 12}, {"Peso", 1234.5}, {"PesoCubado", 980.5}, {"FretePeso", 100.0},
        {"FretePercentual", 20.5}, {"FretePesoExcedente", 4.0}, {"FretePorNotaFiscal", 1.25}, {"FreteValor", 15.0},
        {"FreteOutros", 1.0}, {"FreteTaxas", 2.0}, {"FreteCat", 3.0}, {"FreteDespacho", 4.0}, {"FreteColeta", 10.0},
        {"FreteEntrega", 11.0}, {"FretePedagio", 6.4}, {"FreteGris", 2.35}, {"FreteSeguro", 7.0}, {"FreteIcmsIss", 8.0},
        {"FreteBaseDeCalculo", 1185.5}, {"FreteAliquotaIcms", 12.0}, {"FreteIcms", 142.26}, {"FreteTotal", 1185.5},
        {"ValorDaNota", 15000.0}, {"Cobranca", "BOLETO MENSAL"}, {"Usuario", "MARIANA"}, {"PlacaDoVeiculo", "ABC1D23"},
        {"ChaveDoSetor", "0000000007"}, {"Tabela", " 010"}, {"Vigencia", "2026 "}, {"Rota", "SP-PR"}, {"Tarifa", " 3"},
        {"CidadeLocalColeta", "SAO JOSE DOS CAMPOS"}, {"UfLocalColeta", "SP"}, {"CidadeLocalEntrega", "CURITIBA"},
        {"UfLocalEntrega", "PR"}, {"CidadeAte", "CAMPO GRANDE DO SUL DO PARANA"}, {"UfAte", "PR"},
        {"CidadeFilOrigem", "SAO PAULO CAPITAL"}, {"SiglaFilOrigem", " SPO "}, {"SiglaFilDestino", "CWB"},
        {"RazaoSocialRemetente", "REMETENTE INDUSTRIA E COMERCIO DE PECAS LTDA"}, {"TipoDeEnderecoRemetente", "RUA "},
        {"EnderecoRemetente", "DAS FLORES DO CAMPO FLORIDO AMARELO"}, {"NumeroRemetente", "1234567"},
        {"BairroRemetente", " CENTRO "}, {"CidadeRetente", "CAMPINAS"}, {"UfRemetente", "SP"}, {"CepRemetente", "13000-000"},
        {"InscricaoRemetente", "244.000.111.222"}, {"RazaoSocialDestinatario", "DESTINO COMERCIO SA"},
        {"TipoDeEnderecoDestinatario", "AVENIDA"}, {"EnderecoDestinatario", "DO PORTO"}, {"NumeroDestinatario", "77"},
        {"BairroDestinatario", "REBOUCAS"}, {"CidadeDestinatario", "CURITIBA"}, {"UfDestinatario", "PR"},
        {"CepDestinatario", "80000-000"}, {"InscricaoDestinatario", "9012345678"},
        {"RazaoSocialRFrete", "PAGADOR COMERCIO LTDA"}, {"FatasiaRFrete", "PAGADOR"}, {"TipoDeEnderecoRFrete", "RUA"},
        {"EnderecoRFrete", "XV DE NOVEMBRO"}, {"NumeroRFrete", "1500"}, {"BairroRFrete", "CENTRO"}, {"CidadeRFrete", "SOROCABA"},
        {"UfRFrete", "SP"}, {"InscricaoRFrete", "110.042.490.114"}, {"RazaoSocialConsig", "CONSIGNATARIO ARMAZENS GERAIS LTDA"},
        {"TipoDeEnderecoConsig", "ROD"}, {"EnderecoConsig", "BR 116"}, {"NumeroConsig", "KM 90"}, {"BairroConsig", "INDUSTRIAL"},
        {"CidadeConsig", "ARAUCARIA"}, {"UfConsig", "PR"}, {"InscricaoConsig", "1010101010"},
        {"FilialLancamentoRedespacho", QVariant()}, {"FantasiaRedespacho", QVariant()},
        {"EmpresaRedespacho", "RAPIDO SUL TRANSPORTES LTDA"}, {"TipoDeEnderecoRedespacho", "AV"},
        {"EnderecoRedespacho", "DAS TORRES"}, {"NumeroRedespacho", "900"}, {"BairroRedespacho", " CAJURU "},
        {"CidadeRedespacho", "CURITIBA"}, {"UfRedespacho", "PR"}, {"FoneRedespacho", "(41)3333-0000"},
        {"TipoDeEnderecoEndEntrega", "RUA"}, {"EnderecoEndEntrega", "DO ARMAZEM"}, {"NumeroEndEntrega", "5"},
        {"BairroEndEntrega", "JARDIM"}, {"CidadeEndEntrega", "PINHAIS"}, {"UfEndEntrega", "PR"},
        {"RedespachoRazaoSocialNovo", "REDESPACHO NOVO LOGISTICA LTDA"}, {"RedespachoTipoDeEnderecoNovo", "AVENIDA"},
        {"RedespachoEnderecoNovo", "MARECHAL FLORIANO PEIXOTO"}, {"RedespachoNumeroNovo", "4500"},
        {"RedespachoCidadeNovo", "CURITIBA"}, {"RedespachoUfNovo", "PR"}, {"CnpjRedespachoNovo", "66.666.666/0001-66  "},
        {"RedespachoInscricaoNovo", "6060606060"},
    };
    for (const auto &[nome, valor] : campos)
        c.campos.append({QLatin1String(nome), valor});
    c.notas = numerosDeNotas(5);
    c.observacoes = {"ENTREGAR NO PERIODO DA MANHA, PORTARIA DOIS, FALAR COM O SR. ANTONIO DO RECEBIMENTO",
                     "MERCADORIA FRAGIL", "EMPILHAMENTO MAXIMO DE TRES CAIXAS"};
    return c;
}

FieldDef campoDoFormulario(const QString &nome, FieldType tipo, int tamanho)
{
    FieldDef f;
    f.name = nome;
    f.type = tipo;
    f.size = tamanho;
    return f;
}

DataPacket pacoteDoFormulario(const Bill &c)
{
    DataPacket p;
    data::Row linha;
    for (const auto &[nome, valor] : c.campos) {
        FieldType t = FieldType::String;
        if (valor.typeId() == QMetaType::Double)
            t = FieldType::Float;
        else if (valor.typeId() == QMetaType::Int)
            t = FieldType::Integer;
        else if (valor.typeId() == QMetaType::QDateTime)
            t = FieldType::DateTime;
        p.fields.append(campoDoFormulario(nome, t, t == FieldType::String ? 60 : 0));
        linha.append(valor);
    }
    for (const auto &[nome, campo, tamanho, valores] :
         {std::tuple{NotasDoConhecimento, QStringLiteral("NotaFiscal"), 12, c.notas},
          std::tuple{ObservacoesDoConhecimento, QStringLiteral("Observacao"), 100, c.observacoes}}) {
        FieldDef f = campoDoFormulario(nome, FieldType::Nested, 0);
        f.nestedFields = std::make_shared<QList<FieldDef>>(QList<FieldDef>{campoDoFormulario(campo, FieldType::String, tamanho)});
        p.fields.append(f);
        DataPacket filhas;
        filhas.fields = {campoDoFormulario(campo, FieldType::String, tamanho)};
        for (const QString &v : valores)
            filhas.rows.append({v});
        linha.append(QVariant::fromValue(filhas));
    }
    p.rows.append(linha);
    return p;
}

// What the server and the session answer: rows of the general dataset by statement and first
// parameter, the session's texts and the installation.
struct Mundo {
    QHash<QString, QStringList> linhas{
        {"ClientDataSet_Geral:VendedorDoPagador|" + PagadorF, {"007", " JOAO VENDAS "}},
        {"ClientDataSet_Geral:CodigoDoSetor|0000000007", {"SET-12"}},
        {QStringLiteral("ClientDataSet_Geral:TelefoneComercial|") + RemetenteF.trimmed(), {"(19)3232-4545 RAMAL 12"}},
        {QStringLiteral("ClientDataSet_Geral:TelefoneComercial|") + DestinatarioF.trimmed(), {"(41)3030-2020"}},
        {"ClientDataSet_Geral:PrimeiraCubagem|01", {"1,2", "0,8", "0,5", "4", "1,92"}},
    };
    SessaoDoLayout sessao{QStringLiteral("TRANSPORTES MODELO"), QStringLiteral("01"), QStringLiteral(" SAO PAULO "),
                          QStringLiteral("SIMPLES NACIONAL")};
};

struct Folha {
    TextDocument documento;
    QStringList grade;
    QList<std::pair<QString, QString>> consultas;   // dataset, its parameters
};

Folha imprime(const print::layout::TextLayout &layout, const Bill &c, const Mundo &m = {})
{
    Folha out;
    data::ClientDataSet ds;
    ds.setData(pacoteDoFormulario(c));
    ArgumentosDoLayout a;
    a.prefixoDoTrabalho = QStringLiteral("CTRC NR: ");
    FonteDoConhecimento fonte(&ds, a, [&](const QString &dataSet, const QList<std::pair<QString, QString>> &params) {
        QStringList ps;
        for (const auto &[n, v] : params)
            ps << n + '=' + v;
        out.consultas.append({dataSet, ps.join(';')});
        return m.linhas.value(dataSet + '|' + params.value(0).second);
    });
    defineSessao(fonte, m.sessao);
    const print::TextJob job = print::layout::renderLayout(layout, fonte, false);
    out.documento = job.document();
    out.grade = print::textGrid(out.documento.pages.value(0), out.documento.settings);
    return out;
}

QString naFolha(const QStringList &grade, int linha, int coluna, int largura)
{
    return grade.value(linha - 1).mid(coluna - 1, largura).leftJustified(largura);
}

struct Posicao {
    int linha;
    int coluna;
    QString texto;
};

// One row of the forms' edge cases: the layout, what changes in the bill or the world, the texts
// expected at their places, texts that must not appear and lines (up to a column) left blank.
struct Caso {
    const char *nome;
    const print::layout::TextLayout &(*layout)();
    std::function<void(Bill &, Mundo &)> muda;
    QList<Posicao> esperadas;
    QStringList ausentes = {};
    QList<std::pair<int, int>> vazias = {};
};

void nada(Bill &, Mundo &) {}

} // namespace

TEST(LayoutsDeFormularios, layout0013MatchesItsGoldenPage)
{
    const Folha i = imprime(layout0013(), billCompleto());
    EXPECT_TRUE(test::matchesGolden(i.grade, QStringLiteral("billoflading/printouts/tests/golden/conhecimento0013.txt")));
    // date in words, the seller line and the transparency text in two pieces of forty
    EXPECT_EQ(naFolha(i.grade, 7, 66, 28), "07" + QString(5, u' ') + "MARCO" + QString(12, u' ') + "2026");
    EXPECT_EQ(naFolha(i.grade, 41, 46, 22), "VENDEDOR 007-JOAO VEND");
    EXPECT_EQ(naFolha(i.grade, 42, 46, 40), "Lei da Transparencia - Valor Aproximado ");
    ASSERT_EQ(i.consultas.size(), 1);
    EXPECT_EQ(i.consultas.first().first, "ClientDataSet_Geral:VendedorDoPagador");
    EXPECT_EQ(i.consultas.first().second, "Cnpj=" + PagadorF);
    EXPECT_EQ(comandoDaConsultaGeral(i.consultas.first().first).count("LIMIT 1"), 1);
}

TEST(LayoutsDeFormularios, layout0035MatchesItsGoldenPage)
{
    const Folha i = imprime(layout0035(), billCompleto());
    EXPECT_TRUE(test::matchesGolden(i.grade, QStringLiteral("billoflading/printouts/tests/golden/conhecimento0035.txt")));
    // the phones at 17 cpi, looked up by the trimmed CNPJ; the tariff line; the cubage line
    QStringList fones;
    for (const print::TextCell &cel : i.documento.pages.first().cells)
        if ((cel.line == 9 || cel.line == 12) && cel.column == 11) {
            EXPECT_EQ(cel.style, print::Cpi17) << cel.text.toStdString();
            fones << cel.text;
        }
    EXPECT_EQ(fones, QStringList({RemetenteF + " / Fone:(19)3232-4545 R", DestinatarioF + " / Fone:(41)3030-2020"}));
    EXPECT_EQ(naFolha(i.grade, 17, 64, 34), "TBL:010-VIG:2026-ROT:SP-PR-TAR:3  ");
    EXPECT_EQ(naFolha(i.grade, 32, 5, 45), " A: 1,2 L: 0,8 C: 0,5 QT: 4 CUB : 1,92       ");
    QStringList consultas;
    for (const auto &[ds, p] : i.consultas)
        consultas << ds + ' ' + p;
    EXPECT_EQ(consultas, QStringList({"ClientDataSet_Geral:TelefoneComercial Cnpj=" + RemetenteF.trimmed(),
                                      "ClientDataSet_Geral:TelefoneComercial Cnpj=" + DestinatarioF.trimmed(),
                                      "ClientDataSet_Geral:PrimeiraCubagem P0=01;P1=000000000001"}));
}

TEST(LayoutsDeFormularios, everyCodePrintsTheFullBillOnItsForm)
{
    using print::LinesPerInch;
    const struct {
        const char *codigo;
        const print::layout::TextLayout &(*layout)();
        int linhas;
        int colunas;
        LinesPerInch lpi;
    } membros[] = {
        {"0013", layout0013, 48, 142, LinesPerInch::Oito}, {"0023", layout0023, 32, 120, LinesPerInch::Oito},
        {"0031", layout0031, 32, 120, LinesPerInch::Oito}, {"0032", layout0032, 48, 80, LinesPerInch::Oito},
        {"0027", layout0027, 33, 120, LinesPerInch::Seis}, {"0028", layout0028, 36, 120, LinesPerInch::Seis},
        {"0029", layout0029, 33, 120, LinesPerInch::Seis}, {"0030", layout0030, 36, 120, LinesPerInch::Seis},
        {"0033", layout0033, 36, 120, LinesPerInch::Seis}, {"0035", layout0035, 36, 140, LinesPerInch::Seis},
    };
    for (const auto &m : membros) {
        SCOPED_TRACE(m.codigo);
        EXPECT_EQ(tabelaDoConhecimento(QLatin1String(m.codigo)), &m.layout());
        EXPECT_TRUE(bool(layoutDoConhecimentoConstruido(QLatin1String(m.codigo))));
        const Folha i = imprime(m.layout(), billCompleto());
        const print::TextSettings &s = i.documento.settings;
        EXPECT_EQ(s.title, "CTRC NR: 123456      ");
        EXPECT_EQ(s.lines, m.linhas);
        EXPECT_EQ(s.columns, m.colunas);
        EXPECT_EQ(s.lpi, m.lpi);
        EXPECT_EQ(s.pitch, print::Pitch::S12cpp);
        EXPECT_EQ(s.printer, print::PrinterModel::Epson);
        EXPECT_TRUE(s.useSpooler);
        EXPECT_FALSE(s.testPort);
        EXPECT_FALSE(s.preview.enabled);
        EXPECT_EQ(i.documento.pages.size(), 1);
        const QString pagina = i.grade.join('\n');
        EXPECT_TRUE(pagina.contains("123456"));
        EXPECT_TRUE(pagina.contains("REMETENTE INDUSTRIA"));
        EXPECT_TRUE(pagina.contains("1.185,50"));
        EXPECT_LE(i.grade.size(), m.linhas);
        // the ESC/P stream sets the form's length in lines and its line spacing
        const QByteArray bytes = print::escpBytes(i.documento);
        EXPECT_TRUE(bytes.contains(QByteArray("\x1b" "C") + char(m.linhas)));
        EXPECT_EQ(bytes.count('\f'), 1);
    }
}

TEST(LayoutsDeFormularios, layout0028RendersToAPdfOfOnePage)
{
    const Folha i = imprime(layout0028(), billCompleto());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("conhecimento0028.pdf"));
    ASSERT_TRUE(print::writeTextPdf(i.documento, pdf));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 1);
}
