/*
 * Builds a one-page letter-size report holding two copies of the loaded pickup order, one above
 * the other with a cut line between them, and previews it or writes its PDF. The public calls at
 * the end go through one template that creates the form; the form's constructor gathers the
 * session labels, logo and memo lines once, then lays them out twice through a small helper that
 * shifts every item down by the copy's offset. Nothing is bound to dataset rows at print time:
 * values are read as text during construction, so the order must already be loaded when a form is
 * created.
 */
#include "pickups/MinutaDeColeta.h"

#include "pickups/Col.h"
#include "pickups/Instalacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/text/NumberFormat.h"
#include "shell/Config.h"
#include "shell/LogoDeCliente.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

namespace cv::pickups {

namespace {

using print::FontSpec;
using print::ReportItem;

// Sizes here are points, while the item rectangles below are millimetres; CopiaDaMinuta::texto
// turns one into the other when it sets a label's height.
FontSpec fonteDaMinuta(double pontos, bool negrito = false)
{
    FontSpec f;
    f.family = QStringLiteral("Arial");
    f.pointSize = pontos;
    f.bold = negrito;
    return f;
}

// A field that the dataset lacks gives an invalid QVariant instead of an error, so a layout can
// name a field that a given order query does not bring. The dataset pointer itself is not tested
// and must not be null.
QVariant valorDaMinuta(const data::ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds->findField(QLatin1String(campo));
    return f ? f->value() : QVariant();
}

// Uses the report's own display formatting, so dates and numbers get their printed form from
// print::displayText and not from a format chosen in the layouts.
QString textoDaMinuta(const data::ClientDataSet *ds, const char *campo)
{
    return print::displayText(valorDaMinuta(ds, campo));
}

// A small pair of scissors, drawn here so no picture file has to travel with the program.
QImage tesouraDaMinuta()
{
    // The 96 by 48 pixels match the 10 by 5 mm rectangle the constructor gives the picture, both
    // 2:1, so it is not stretched. Change one only together with the other.
    QImage img(96, 48, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it must be filled before painting; transparent
    // leaves only the strokes visible.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 4));
    p.drawEllipse(QPointF(14, 12), 9, 8);
    p.drawEllipse(QPointF(14, 36), 9, 8);
    // The two blades cross near (55, 24), at half the image's height, and each starts at the right
    // edge of one finger ring.
    p.drawLine(QPointF(22, 15), QPointF(92, 34));
    p.drawLine(QPointF(22, 33), QPointF(92, 14));
    return img;
}

// One copy of the order laid from the band's top at `y0`.
class CopiaDaMinuta {
public:
    // Keeps a reference to the caller's item list, which must outlive this object. The suffix
    // points to a string literal, so it needs no owner: the upper copy adds nothing to item names
    // and the lower one adds "2", which keeps the two sets of named items apart.
    CopiaDaMinuta(QList<ReportItem> &itens, double y0, bool superior) : m_itens(itens), m_y0(y0), m_sufixo(superior ? "" : "2") {}

    // Coordinates are relative to the copy's top. An empty name stays empty, without a suffix,
    // which is how fixed captions are passed. The height follows from the font: 10 points give 10
    // * 0.45 + 0.6 = 5.1 mm, 9 give 4.65 and 6 give 3.3. Check row spacing against these heights
    // when moving fields.
    void texto(const QString &nome, double x, double y, double w, const QString &t, const FontSpec &f,
               Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop)
    {
        ReportItem i = ReportItem::label(nome.isEmpty() ? QString() : nome + QLatin1String(m_sufixo), QRectF(x, m_y0 + y, w, f.pointSize * 0.45 + 0.6), t, f);
        i.align = a;
        m_itens.append(i);
    }
    // A horizontal line is a rectangle of zero height. With no x range given it crosses the full
    // width; the default can use LarguraDaMinuta although it is declared further down, because
    // default arguments see the whole class.
    void regua(double y, double x1 = 0, double x2 = LarguraDaMinuta, double pena = 0.3)
    {
        m_itens.append(ReportItem::line(QRectF(x1, m_y0 + y, x2 - x1, 0), pena));
    }
    void vertical(double x, double y1, double y2, double pena = 0.3)
    {
        m_itens.append(ReportItem::line(QRectF(x, m_y0 + y1, 0, y2 - y1), pena));
    }
    void caixa(double x, double y, double w, double h, double pena = 0.3)
    {
        m_itens.append(ReportItem::box(QRectF(x, m_y0 + y, w, h), pena));
    }
    // Unlike texto and logo, the name is used as given and no suffix is added, so the caller must
    // pass a different name for each copy.
    void memo(const QString &nome, double x, double y, double w, double h, const QStringList &linhas, const FontSpec &f)
    {
        ReportItem i;
        i.kind = ReportItem::Kind::Memo;
        i.name = nome;
        i.rectMm = QRectF(x, m_y0 + y, w, h);
        i.lines = linhas;
        i.font = f;
        m_itens.append(i);
    }
    // A null image adds no item at all, so an installation without a logo simply leaves that
    // corner blank while the texts beside it keep their place.
    void logo(double x, double y, double w, double h, const QImage &imagem)
    {
        if (imagem.isNull())
            return;
        ReportItem i;
        i.kind = ReportItem::Kind::Image;
        i.name = QStringLiteral("QRImage_Padrao") + QLatin1String(m_sufixo);
        i.rectMm = QRectF(x, m_y0 + y, w, h);
        i.image = imagem;
        i.fit = print::ImageFit::Zoom;
        m_itens.append(i);
    }

    // Millimetres. Letter paper is 215.9 mm wide, which leaves 20.9 mm for the two side margins
    // together.
    static constexpr double LarguraDaMinuta = 195;

private:
    QList<ReportItem> &m_itens;
    double m_y0;
    const char *m_sufixo;
};

// The company's header lines, already joined for printing, so that both copies share one set of
// strings.
struct RotulosDaSessao {
    QString razao, endereco, cidade, cep, cnpj, email, email2;
};

// Separators are added whether or not the parts are filled: "Rua", "das Flores" and "100" give
// "Rua das Flores 100", while a blank state leaves the city with its trailing dash. The legal name
// is the one value taken without trimming.
RotulosDaSessao rotulosDaSessao(const shell::TConfig &c)
{
    RotulosDaSessao r;
    r.razao = c.RazaoSocial;
    r.endereco = c.TipoDeEndereco.trimmed() + u' ' + c.Endereco.trimmed() + u' ' + c.Numero.trimmed();
    r.cidade = c.Cidade.trimmed() + u'-' + c.Uf.trimmed();
    r.cep = c.Cep.trimmed();
    r.cnpj = c.CnpjEmpresa.trimmed();
    r.email = QStringLiteral("e-mail ") + c.EMail.trimmed() + QStringLiteral("   -    FONE ") + c.Fone.trimmed();
    r.email2 = QStringLiteral("e-mail ") + c.EMail.trimmed() + QStringLiteral("  -    FONE ") + c.Fone.trimmed();
    return r;
}

// Joins type, street and number with " - ", as in "Rua - das Flores - 100". Blank parts keep their
// dashes. The field names come from the caller because the order carries more than one set of
// address fields.
QString enderecoDaMinuta(const data::ClientDataSet *ds, const char *tipo, const char *endereco, const char *numero)
{
    return textoDaMinuta(ds, tipo).trimmed() + QStringLiteral(" - ") + textoDaMinuta(ds, endereco).trimmed() + QStringLiteral(" - ")
           + textoDaMinuta(ds, numero).trimmed();
}

// Six rows of 10 points, 4.5 mm apart, beginning 2 mm below the copy's top. The last one starts at
// 24.5 and is 5.1 mm high, so it ends at 29.6, just above the rule that layout 0010 draws at 30; a
// further row would cross it.
void cabecalhoDaEmpresa(CopiaDaMinuta &c, const RotulosDaSessao &r, bool superior, double x, double w)
{
    const FontSpec f = fonteDaMinuta(10);
    c.texto(QStringLiteral("QRLabel_Razao"), x, 2, w, r.razao, f);
    c.texto(QStringLiteral("QRLabel_Endereco"), x, 6.5, w, r.endereco, f);
    c.texto(QStringLiteral("QRLabel_Cidade"), x, 11, w, r.cidade, f);
    c.texto(QStringLiteral("QRLabel_Cep"), x, 15.5, w, r.cep, f);
    c.texto(QStringLiteral("QRLabel_Cnpj"), x, 20, w, r.cnpj, f);
    // the lower copy's label has one blank less before the dash
    c.texto(QStringLiteral("QRLabel_Email"), x, 24.5, w, superior ? r.email : r.email2, f);
}

// Layout 0010: the parties side by side, the goods box and the observation box.
void copiaKw3Dan(CopiaDaMinuta &c, const data::ClientDataSet *o, const RotulosDaSessao &r, const QImage &logo, const QStringList &memo,
                 bool superior, const QString &titulo)
{
    const double L = CopiaDaMinuta::LarguraDaMinuta;
    // The frame is 120 mm high and everything below must fit in it. The closing signature row
    // starts at 114 and ends at 119.1.
    c.caixa(0, 0, L, 120);
    c.logo(2, 2, 40, 26, logo);
    cabecalhoDaEmpresa(c, r, superior, 45, 100);
    c.texto(QString(), 148, 2, 45, QStringLiteral("COLETA NÚMERO"), fonteDaMinuta(10, true));
    c.texto(QStringLiteral("QRDBText_Coleta"), 148, 7, 45, textoDaMinuta(o, "Coleta"), fonteDaMinuta(12, true));
    c.texto(QString(), 148, 14, 45, QStringLiteral("      EMISSÃO"), fonteDaMinuta(10, true));
    c.texto(QStringLiteral("QRDBText_PedidoDataHora"), 148, 19, 47, textoDaMinuta(o, "PedidoDataHora"), fonteDaMinuta(12, true));
    c.regua(30);
    // Only the upper copy shows the title; the lower one keeps the same strip between the rules at
    // 30 and 36, but blank, so the rest of both copies lines up.
    if (superior)
        c.texto(QStringLiteral("QRLabel1"), 0, 31, L, titulo, fonteDaMinuta(10, true), Qt::AlignHCenter | Qt::AlignTop);
    c.regua(36);
    c.vertical(L / 2, 36, 60);
    const FontSpec rotulo = fonteDaMinuta(10, true), valor = fonteDaMinuta(9);
    // Left edge of the right-hand column, 2 mm past the middle line: 195 / 2 + 2 = 99.5. Widths
    // counted from it must stop before 195; the widest value here ends at 99.5 + 30 + 65 = 194.5.
    const double d = L / 2 + 2;
    c.texto(QString(), 2, 38, 12, QStringLiteral("REM:"), rotulo);
    c.texto(QStringLiteral("QRDBText_RazaoSocialRem"), 14, 38, 82, textoDaMinuta(o, "RazaoSocialRem"), valor);
    c.texto(QStringLiteral("QRLabel_EnderecoRemetente"), 14, 43, 82,
            enderecoDaMinuta(o, "TipoDeEnderecoRem", "EnderecoRem", "NumeroRem"), valor);
    c.texto(QStringLiteral("QRDBText_BairroRem"), 14, 48, 82, textoDaMinuta(o, "BairroRem"), valor);
    c.texto(QStringLiteral("QRDBText_CidadeRem"), 14, 53, 70, textoDaMinuta(o, "CidadeRem"), valor);
    c.texto(QStringLiteral("QRDBText_UfRem"), 86, 53, 9, textoDaMinuta(o, "UfRem"), valor);
    c.texto(QString(), d, 38, 12, QStringLiteral("DES:"), rotulo);
    c.texto(QStringLiteral("QRDBText_RazaoSocialDes"), d + 12, 38, 82, textoDaMinuta(o, "RazaoSocialDes"), valor);
    c.texto(QStringLiteral("QRLabel_Destino"), d + 12, 43, 82, enderecoDaMinuta(o, "TipoDeEnderecoDes", "EnderecoDes", "NumeroDes"), valor);
    c.texto(QStringLiteral("QRDBText_BairroDes"), d + 12, 48, 82, textoDaMinuta(o, "BairroDes"), valor);
    c.texto(QStringLiteral("QRDBText_CidadeDes"), d + 12, 53, 70, textoDaMinuta(o, "CidadeDes"), valor);
    c.texto(QStringLiteral("QRDBText_UfDes"), d + 84, 53, 9, textoDaMinuta(o, "UfDes"), valor);
    c.regua(60);
    c.vertical(L / 2, 60, 83);
    const FontSpec dez = fonteDaMinuta(10), dezNegrito = fonteDaMinuta(10, true);
    c.texto(QString(), 2, 62, 30, QStringLiteral("VOLUMES"), dez);
    c.texto(QStringLiteral("QRDBText_Volumes"), 32, 62, 60, textoDaMinuta(o, "Volumes"), dez);
    c.texto(QString(), 2, 67, 30, QStringLiteral("PESO"), dez);
    c.texto(QStringLiteral("QRDBText_Peso"), 32, 67, 60, textoDaMinuta(o, "Peso"), dez);
    c.texto(QString(), 2, 72, 30, QStringLiteral("NOTA FISCAL"), dez);
    c.texto(QStringLiteral("QRDBText_NotaFiscal"), 32, 72, 64, textoDaMinuta(o, "NotaFiscal"), dez);
    c.texto(QString(), d, 62, 30, QStringLiteral("NATUREZA"), dez);
    c.texto(QStringLiteral("QRDBText_Natureza"), d + 30, 62, 65, textoDaMinuta(o, "Natureza"), dez);
    c.texto(QString(), d, 67, 30, QStringLiteral("ESPECIE"), dez);
    c.texto(QStringLiteral("QRDBText_Especie"), d + 30, 67, 65, textoDaMinuta(o, "Especie"), dez);
    c.texto(QString(), d, 72, 30, QStringLiteral("TRATAR COM"), dez);
    c.texto(QStringLiteral("QRDBText_Pessoa"), d + 30, 72, 65, textoDaMinuta(o, "Pessoa"), dez);
    c.texto(QString(), d, 77, 40, QStringLiteral("DATA PARA COLETAR"), dez);
    c.texto(QStringLiteral("QRDBText_DataParaColeta"), d + 38, 77, 25, textoDaMinuta(o, "DataParaColeta"), dezNegrito);
    c.texto(QString(), d + 64, 77, 9, QStringLiteral("ATÉ"), dez);
    c.texto(QStringLiteral("QRDBText_RetirarAte"), d + 73, 77, 20, textoDaMinuta(o, "RetirarAte"), dezNegrito);
    c.regua(83);
    c.texto(QString(), 2, 84, 60, QStringLiteral("OBSERVAÇÃO"), dezNegrito);
    // The memo box runs from 89 to 111, ending 1 mm above the next rule. Its name is chosen per
    // copy here because memo() adds no suffix.
    c.memo(superior ? QStringLiteral("QRMemo_Obs") : QStringLiteral("QRMemo_Obs1"), 2, 89, L - 4, 22, memo, fonteDaMinuta(9));
    c.regua(112);
    c.texto(QString(), 2, 114, 45, QStringLiteral("Assinatura do Depósito"), dez);
    c.texto(QString(), 45, 114, 140, QString(70, u'-'), dez);
}

// Layouts 0011 and 0012: the order's pickup place, the goods and the observation or vehicle box.
void copiaJLM(CopiaDaMinuta &c, const data::ClientDataSet *o, const RotulosDaSessao &r, const QImage &logo, const QStringList &memo,
              bool superior, bool doVeiculo)
{
    const double L = CopiaDaMinuta::LarguraDaMinuta;
    c.caixa(0, 0, L, 120);
    c.logo(2, 2, 38, 27, logo);
    cabecalhoDaEmpresa(c, r, superior, 43, 100);
    // Closes the order number cell, from 145 to the right edge and down to the rule at 33; the two
    // thin rules below divide it into number and issue time, user, and a small repeat of the issue
    // time.
    c.vertical(145, 0, 33);
    c.texto(QString(), 147, 1, 46, QStringLiteral("COLETA NÚMERO"), fonteDaMinuta(10, true));
    c.texto(QStringLiteral("QRDBText_Coleta"), 147, 5.5, 46, textoDaMinuta(o, "Coleta"), fonteDaMinuta(12, true));
    c.texto(QString(), 147, 11, 46, QStringLiteral("      EMISSÃO"), fonteDaMinuta(10, true));
    c.texto(QStringLiteral("QRDBText_PedidoDataHora"), 147, 15.5, 48, textoDaMinuta(o, "PedidoDataHora"), fonteDaMinuta(12, true));
    c.regua(21.5, 145, L, 0.1);
    c.texto(QString(), 147, 22, 30, QStringLiteral("USUÁRIO"), fonteDaMinuta(6));
    c.texto(QStringLiteral("QRDBText_Usuario"), 147, 24.5, 46, textoDaMinuta(o, "Usuario"), fonteDaMinuta(9, true));
    c.regua(28.5, 145, L, 0.1);
    c.texto(QStringLiteral("QRDBText_PedidoDataHoraPequena"), 147, 29, 46, textoDaMinuta(o, "PedidoDataHora"), fonteDaMinuta(8));
    c.regua(33);
    c.texto(QStringLiteral("QRLabel1"), 0, 34, L, QStringLiteral("[   AUTORIZAÇÃO DE COLETA   ]"), fonteDaMinuta(10, true),
            Qt::AlignHCenter | Qt::AlignTop);
    c.regua(39);
    const FontSpec leg = fonteDaMinuta(6), val = fonteDaMinuta(9, true);
    c.texto(QString(), 2, 41, 20, QStringLiteral("REMETENTE"), leg);
    c.texto(QStringLiteral("QRDBText_RazaoSocialRem"), 18, 40, 118, textoDaMinuta(o, "RazaoSocialRem"), val);
    if (superior) {
        c.texto(QString(), 140, 41, 10, QStringLiteral("CNPJ"), leg);
        c.texto(QStringLiteral("QRDBText_CnpjRem"), 148, 40, 46, textoDaMinuta(o, "CnpjRem"), val);
    }
    c.texto(QString(), 2, 45.5, 20, QStringLiteral("ENDEREÇO"), leg);
    // The name above comes from the "Rem" fields, but the address rows read the "Remetente"
    // fields, a separate set in the order. Layout 0010 takes its address from the "Rem" set, so
    // the two layouts can print different addresses for one order.
    c.texto(QStringLiteral("QRLabel_EnderecoRemetente"), 18, 44.5, 175,
            enderecoDaMinuta(o, "TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente"), val);
    c.texto(QString(), 2, 50, 20, QStringLiteral("BAIRRO"), leg);
    c.texto(QStringLiteral("QRDBText_BairroRemetente"), 18, 49, 78, textoDaMinuta(o, "BairroRemetente"), val);
    c.texto(QString(), 98, 50, 20, QStringLiteral("COMPLEMENTO"), leg);
    c.texto(QStringLiteral("QRDBText_ComplementoEndereco"), 114, 49, 80, textoDaMinuta(o, "ComplementoEndereco"), val);
    c.texto(QString(), 2, 54.5, 20, QStringLiteral("CIDADE"), leg);
    c.texto(QStringLiteral("QRDBText_CidadeRemetente"), 18, 53.5, 58, textoDaMinuta(o, "CidadeRemetente"), val);
    c.texto(QString(), 77, 54.5, 5, QStringLiteral("UF"), leg);
    c.texto(QStringLiteral("QRDBText_UfRemetente"), 82, 53.5, 8, textoDaMinuta(o, "UfRemetente"), val);
    c.texto(QString(), 91, 54.5, 6, QStringLiteral("CEP"), leg);
    if (superior)   // the lower copy prints the caption alone
        c.texto(QStringLiteral("QRDBText_CepRemetente"), 97, 53.5, 22, textoDaMinuta(o, "CepRemetente"), val);
    c.texto(QString(), 120, 54.5, 6, QStringLiteral("TEL"), leg);
    c.texto(QStringLiteral("QRDBText_TelefoneRemetente"), 126, 53.5, 32, textoDaMinuta(o, "TelefoneRemetente"), val);
    c.texto(QStringLiteral("QRDBText_Pessoa"), 159, 53.5, 35, textoDaMinuta(o, "Pessoa"), val);
    c.texto(QString(), 2, 59, 20, QStringLiteral("OBSERVAÇÕES"), leg);
    // This is the order's own observation field, split at line breaks, and is separate from the
    // `memo` lines printed further down. Text without a break gives one line, and empty text gives
    // one empty line.
    c.memo(QStringLiteral("QRDBMemo_Observacao") + (superior ? QString() : QStringLiteral("2")), 18, 58, 175, 7.5,
           textoDaMinuta(o, "Observacao").split(u'\n'), fonteDaMinuta(9, true));
    c.regua(66);
    c.vertical(L / 2, 66, 85);
    const double d = L / 2 + 2;
    c.texto(QString(), 2, 67.5, 20, QStringLiteral("VOLUMES"), leg);
    c.texto(QStringLiteral("QRDBText_Volumes"), 22, 66.5, 70, textoDaMinuta(o, "Volumes"), fonteDaMinuta(9));
    c.texto(QString(), 2, 71.5, 20, QStringLiteral("PESO"), leg);
    c.texto(QStringLiteral("QRDBText_Peso"), 22, 70.5, 70, textoDaMinuta(o, "Peso"), fonteDaMinuta(9));
    c.texto(QString(), 2, 75.5, 20, QStringLiteral("NOTA FISCAL"), leg);
    c.texto(QStringLiteral("QRDBText_NotaFiscal"), 22, 74.5, 74, textoDaMinuta(o, "NotaFiscal"), fonteDaMinuta(9));
    c.texto(QString(), 2, 79.5, 20, QStringLiteral("DESTINATARIO"), leg);
    c.texto(QStringLiteral("QRDBText_RazaoSocialDes"), 22, 78.5, 74, textoDaMinuta(o, "RazaoSocialDes"), val);
    c.texto(QString(), d, 67.5, 28, QStringLiteral("NATUREZA"), leg);
    c.texto(QStringLiteral("QRDBText_Natureza"), d + 28, 66.5, 66, textoDaMinuta(o, "Natureza"), fonteDaMinuta(9));
    c.texto(QString(), d, 71.5, 28, QStringLiteral("ESPECIE"), leg);
    c.texto(QStringLiteral("QRDBText_Especie"), d + 28, 70.5, 66, textoDaMinuta(o, "Especie"), fonteDaMinuta(9));
    c.texto(QString(), d, 75.5, 28, QStringLiteral("DATA PARA COLETAR"), leg);
    c.texto(QStringLiteral("QRDBText_DataParaColeta"), d + 28, 74.5, 25, textoDaMinuta(o, "DataParaColeta"), fonteDaMinuta(9));
    c.texto(QString(), d + 54, 75.5, 6, QStringLiteral("ATÉ"), leg);
    c.texto(QStringLiteral("QRDBText_RetirarAte"), d + 60, 74.5, 20, textoDaMinuta(o, "RetirarAte"), fonteDaMinuta(9));
    c.texto(QString(), d, 79.5, 28, QStringLiteral("CIDADE DESTINATÁRIO"), leg);
    c.texto(QStringLiteral("QRDBText_CidadeDes"), d + 28, 78.5, 55, textoDaMinuta(o, "CidadeDes"), val);
    c.texto(QStringLiteral("QRDBText_UfDes"), d + 84, 78.5, 9, textoDaMinuta(o, "UfDes"), val);
    c.regua(85);
    // Both branches below use this name, since only one of them runs for a given copy.
    const QString nomeDoMemo = superior ? QStringLiteral("QRMemo_Obs") : QStringLiteral("QRMemo_Obs1");
    if (!doVeiculo) {
        c.texto(QString(), 2, 86, 60, QStringLiteral("OBSERVAÇÃO"), fonteDaMinuta(9, true));
        c.memo(nomeDoMemo, 2, 90.5, L - 4, 21, memo, fonteDaMinuta(8));
    } else {
        c.texto(QString(), 2, 86, 100, QStringLiteral("DADOS DO VEÍCULO E MOTORISTA"), fonteDaMinuta(10, true));
        c.texto(QString(), 2, 92, 20, QStringLiteral("VEÍCULO"), leg);
        c.texto(QStringLiteral("QRDBText_Placa"), 22, 91, 30, textoDaMinuta(o, "Placa"), val);
        c.texto(QStringLiteral("QRDBText_TipoDeVeiculo"), 54, 91, 90, textoDaMinuta(o, "TipoDeVeiculo"), val);
        c.texto(QString(), 2, 96.5, 20, superior ? QStringLiteral("MOTORISTA") : QStringLiteral("MOROTISTA"), leg);
        c.texto(QStringLiteral("QRDBText_Motorista"), 22, 95.5, 80, textoDaMinuta(o, "Motorista"), val);
        c.texto(QString(), 104, 96.5, 8, superior ? QStringLiteral("R.G") : QStringLiteral("RG"), leg);
        c.texto(QStringLiteral("QRDBText_RG"), 112, 95.5, 38, textoDaMinuta(o, "RG"), val);
        c.texto(QString(), 152, 96.5, 8, QStringLiteral("CNH"), leg);
        c.texto(QStringLiteral("QRDBText_CNH"), 160, 95.5, 34, textoDaMinuta(o, "CNH"), val);
        c.texto(QString(), 2, 101, 20, QStringLiteral("OBSERVAÇÕES"), leg);
        // The vehicle and driver rows take the upper part of the box, so the observation lines get
        // 12 mm here against 21 in the other branch. The memo ends at 112, inside the box that
        // closes at 113.
        c.memo(nomeDoMemo, 22, 100, L - 24, 12, memo, fonteDaMinuta(9));
    }
    // Frames whichever branch was laid out, from 85 to 113. Its top edge falls on the rule already
    // drawn at 85.
    c.caixa(0, 85, L, 28);
    c.texto(QString(), 2, 114.5, 45, QStringLiteral("Assinatura do Depósito"), fonteDaMinuta(10));
    c.texto(QString(), 45, 114.5, 140, QString(70, u'-'), fonteDaMinuta(10));
}

// The number is what instalacao::logoDaMinutaDeColeta receives to tell the layouts apart, so these
// values must stay in step with that function. Any value other than the first two gives 2.
int indiceDaMinuta(MinutaDeColeta m) { return m == MinutaDeColeta::Kw3Dan ? 0 : m == MinutaDeColeta::JLM ? 1 : 2; }

// Object name for the form. The switch has no default, so a compiler that checks enum switches can
// point out a layout added without a name; the empty string covers a value outside the enum.
const char *nomeDaMinuta(MinutaDeColeta m)
{
    switch (m) {
    case MinutaDeColeta::Kw3Dan: return "Form_ColetaKw3Dan";
    case MinutaDeColeta::JLM: return "Form_ColetaJLM";
    case MinutaDeColeta::Qirmo: return "Form_ColetaQirmo";
    }
    return "";
}

// Lays the report out and previews it or writes its PDF; the form goes when the call ends.
template <typename Form>
QString executaMinuta(TForm_Col &col, bool visualizar)
{
    Form form(col, shell::Config());
    if (visualizar) {
        form.QuickRep_Minuta->preview();
        return QStringLiteral("preview");
    }
    const QString coleta = col.ClientDataSet_ColetaImp->fieldByName(QStringLiteral("Coleta"))->asString();
    return form.QuickRep_Minuta->exportPdf(arquivoDaMinutaDeColeta(coleta));
}

} // namespace

// Builds the memo text: observation rows first, for every layout, then volume measurements, cubed
// weight and pickup hours for JLM alone. Null or closed observation and measurement datasets are
// skipped, but JLM reads the order dataset without a test. The loops move the cursors and leave
// them at the end, so a caller that depends on the current row must position it again.
QStringList linhasDaMinutaDeColeta(MinutaDeColeta minuta, TForm_Col &form)
{
    QStringList linhas;
    data::ClientDataSet *obs = form.ClientDataSet_ColetaObservacao;
    if (obs && obs->active())
        for (obs->first(); !obs->eof(); obs->next())
            linhas << obs->fieldByName(QStringLiteral("Observacao"))->asString();
    if (minuta != MinutaDeColeta::JLM)
        return linhas;
    data::ClientDataSet *cub = form.ClientDataSet_ColetaCubagem;
    bool temCubagem = false;
    if (cub && cub->active())
        for (cub->first(); !cub->eof(); cub->next()) {
            temCubagem = true;
            // Reads from the row the cursor is on, so it is only meaningful inside this loop,
            // before next().
            const auto num = [cub](const char *campo, const char16_t *mascara) {
                return text::formatFloat(mascara, cub->fieldByName(QLatin1String(campo))->asFloat());
            };
            // A row of 2 volumes measuring 0.5, 0.4 and 1.2 with 0.48 cubic metres gives "Cubagem
            // 2 VOL(s) Dimensões", the three measures with three decimals joined by X, then "M3
            // ->" and the volume. The volume is read from its field, not calculated here.
            linhas << QStringLiteral("Cubagem ") + num("Quantidade", u"###0") + QStringLiteral(" VOL(s) Dimensões ") + num("Altura", u"0.000")
                          + u'X' + num("Largura", u"0.000") + u'X' + num("Comprimento", u"0.000") + QStringLiteral(" M3 -> ")
                          + num("MetragemCubica", u"0.000");
        }
    const data::ClientDataSet *o = form.ClientDataSet_ColetaImp;
    // Printed only when at least one measurement row was found. A missing PesoCubado field
    // converts to 0 and prints as zero instead of stopping the print.
    if (temCubagem)
        linhas << QStringLiteral("Peso Cubado ") + text::formatFloat(u"0.000", valorDaMinuta(o, "PesoCubado").toDouble());
    // Added for JLM even when there are no observations or measurements, so its memo has at least
    // this line.
    linhas << QStringLiteral("Retirar das ") + textoDaMinuta(o, "RetirarDas").trimmed() + QStringLiteral(" até as ")
                  + textoDaMinuta(o, "RetirarAte").trimmed() + QStringLiteral(" - Almoço das ") + textoDaMinuta(o, "Almoco").trimmed();
    return linhas;
}

// Lays out the whole page at construction; afterwards the report only needs to be previewed or
// exported. Later changes to the order do not reach a form that already exists.
TForm_MinutaDeColeta::TForm_MinutaDeColeta(MinutaDeColeta minuta, TForm_Col &form, const shell::TConfig &config)
    : QuickRep_Minuta(std::make_unique<print::Report>())
{
    setObjectName(QLatin1String(nomeDaMinuta(minuta)));
    print::Report &r = *QuickRep_Minuta;
    r.setup = print::PageSetup::letter();
    r.setup.title = QStringLiteral("Minuta de Entrega");
    // The page consists of a title band alone, with the detail band off and no rows to drive it,
    // so the report must be told to print even when it sees no data.
    r.printIfEmpty = true;
    r.detail.enabled = false;

    const data::ClientDataSet *o = form.ClientDataSet_ColetaImp;
    const RotulosDaSessao rotulos = rotulosDaSessao(config);
    // Read once and handed to both copies, which keeps their text identical and walks the datasets
    // a single time.
    const QStringList memo = linhasDaMinutaDeColeta(minuta, form);
    const QString nomeDoLogo = instalacao::logoDaMinutaDeColeta(config.NomeFantasia, indiceDaMinuta(minuta));
    // An empty name means no logo for this installation and layout; the null image then makes
    // CopiaDaMinuta::logo add nothing. The logo form is a temporary that goes at the end of this
    // statement, and the QImage is what remains.
    const QImage logo = nomeDoLogo.isEmpty() ? QImage() : shell::TForm_LogoDeCliente().imagem(nomeDoLogo).toImage();

    // The band takes the full printable height, so the page setup has to be assigned before this
    // line.
    const double altura = r.setup.printableMm().height();
    print::Band titulo(print::BandType::Title, altura);
    // The upper copy fills 0 to 120 and the lower 130 to 250, leaving a 10 mm gap for the cut. The
    // printable height must be at least 250 mm; letter paper is 279.4 mm high, so top and bottom
    // margins may total 29.4. Both helpers write into titulo.items.
    CopiaDaMinuta superior(titulo.items, 0, true), inferior(titulo.items, 130, false);
    if (minuta == MinutaDeColeta::Kw3Dan) {
        const QString t = instalacao::minutaDeColetaComoAutorizacao(config.NomeFantasia) ? QStringLiteral("AUTORIZAÇÃO DE COLETA")
                                                                                         : QStringLiteral("MINUTA DE ENTREGA");
        copiaKw3Dan(superior, o, rotulos, logo, memo, true, t);
        copiaKw3Dan(inferior, o, rotulos, logo, memo, false, t);
    } else {
        copiaJLM(superior, o, rotulos, logo, memo, true, minuta == MinutaDeColeta::Qirmo);
        copiaJLM(inferior, o, rotulos, logo, memo, false, minuta == MinutaDeColeta::Qirmo);
    }
    // the cut between the copies
    ReportItem corte = ReportItem::line(QRectF(0, 125, CopiaDaMinuta::LarguraDaMinuta, 0), 0.3);
    corte.name = QStringLiteral("LinhaDeCorte");
    corte.penStyle = Qt::DashDotLine;
    titulo.items.append(corte);
    ReportItem tesoura;
    tesoura.kind = ReportItem::Kind::Image;
    tesoura.name = QStringLiteral("Tesoura");
    // Centred on the cut line: 122.5 + 5 / 2 = 125.
    tesoura.rectMm = QRectF(4, 122.5, 10, 5);
    tesoura.image = tesouraDaMinuta();
    tesoura.fill = Qt::white;
    titulo.items.append(tesoura);
    // Must stay last: the report receives the band as it is at this point, and items appended to
    // the local `titulo` afterwards would not be in it.
    r.titles.append(titulo);
}

// Defined here because deleting the report through its unique_ptr needs the full print::Report
// type, which this file includes.
TForm_MinutaDeColeta::~TForm_MinutaDeColeta() = default;

// The three forms differ only in the layout value they pass on; they exist as separate types so
// that executaMinuta can be instantiated for each.
TForm_ColetaKw3Dan::TForm_ColetaKw3Dan(TForm_Col &form, const shell::TConfig &config)
    : TForm_MinutaDeColeta(MinutaDeColeta::Kw3Dan, form, config) {}
TForm_ColetaJLM::TForm_ColetaJLM(TForm_Col &form, const shell::TConfig &config) : TForm_MinutaDeColeta(MinutaDeColeta::JLM, form, config) {}
TForm_ColetaQirmo::TForm_ColetaQirmo(TForm_Col &form, const shell::TConfig &config)
    : TForm_MinutaDeColeta(MinutaDeColeta::Qirmo, form, config) {}

// The name depends on the order number alone, so printing the same order again gives the same
// path: " 123 " becomes Coleta_123 in the Coleta folder of the installation. No extension is added
// here.
QString arquivoDaMinutaDeColeta(const QString &coleta)
{
    return QDir(os::installSubFolder(QStringLiteral("Coleta"))).filePath(QStringLiteral("Coleta_") + coleta.trimmed());
}

// This layout is offered for preview only. The preview branch returns a fixed non-empty word, so
// the result is true once the preview call has returned, and says nothing about whether paper was
// printed.
bool ColetaKw3Dan(TForm_Col &form) { return !executaMinuta<TForm_ColetaKw3Dan>(form, true).isEmpty(); }
// With `visualizar` true the result is the word "preview", not a path; callers that want the
// exported file's result must pass false. ColetaQirmo follows the same rule.
QString ColetaJLM(TForm_Col &form, bool visualizar) { return executaMinuta<TForm_ColetaJLM>(form, visualizar); }
QString ColetaQirmo(TForm_Col &form, bool visualizar) { return executaMinuta<TForm_ColetaQirmo>(form, visualizar); }

} // namespace cv::pickups
