/*
 * Checks the registered data of CT-es and lays the findings out as a report with one page per
 * CT-e. TForm_CTeErros walks the dataset and copies each record into a field map and a list of
 * note numbers. verificaCTe runs a Verificador over them, which gathers rows by section and counts
 * errors and alerts, and then turns the counts into a verdict. The finished pages go to
 * paginasDoCheckList, which draws them without touching a dataset. It compares against the
 * verdict's colours, so the two must change together.
 */
#include "cte/CheckListCTe.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/text/DateFormat.h"
#include "shell/Config.h"
#include "shell/Validacao.h"

#include <QPainter>
#include <cmath>

namespace cv::cte {

namespace {

const QColor VermelhoCl = Qt::red;
const QColor PretoCl = Qt::black;
const QString RejeicaoCl = QString::fromUtf8("REJEIÇÃO DO CT-e");
const QString SchemaCl = QStringLiteral("FALHA NO SCHEMA XML");
const QString AlertaCl = QStringLiteral("APENAS ALERTA");
const QString NaoInformadoCl = QString::fromUtf8("NÃO INFORMADO");

// Which field each party's row reads; empty: the party has no such row.
struct CamposDaParte {
    // Each name is a key of the field map. A null pointer makes linhaDe leave the row out, while a
    // name the map lacks reads as empty text and appears as a failed check, so names must match
    // the dataset's exactly.
    const char *cnpj, *inscricao, *fantasia, *razao, *tipo, *endereco, *numero, *complemento, *bairro, *cidade, *uf, *cep, *fone,
        *ibge;
};

const CamposDaParte Remetente{"CnpjRemetente", "InscricaoRemetente", "FantasiaRemetente", "RazaoSocialRemetente",
                              "TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente", "ComplementoEnderecoRem",
                              "BairroRemetente", "CidadeRetente", "UfRemetente", "CepRemetente", "RemetenteFone", "IBGERemetente"};
const CamposDaParte Destinatario{"CnpjDestinatario", "InscricaoDestinatario", "FantasiaDestinatario", "RazaoSocialDestinatario",
                                 "TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario", "ComplementoEnderecoDes",
                                 "BairroDestinatario", "CidadeDestinatario", "UfDestinatario", "CepDestinatario", "DestinatarioFone",
                                 "IBGEDestinatario"};
const CamposDaParte Redespacho{"CnpjRedespacho", "RedespachoInscricao", "FantasiaRedespacho", "RedespachoRazaoSocial",
                               "RedespachoTipoDeEndereco", "RedespachoEndereco", "RedespachoNumero", "RedespachoComplementoEndereco",
                               "RedespachoBairro", "RedespachoCidade", "RedespachoUf", "RedespachoCep", "RedespachoFone", "IBGERedespacho"};
// The two null entries are the complement and the IBGE code, so this section has 12 rows where the
// other parties have 14.
const CamposDaParte Tomador{"CnpjResponsavelPeloFrete", "InscricaoRFrete", "FatasiaRFrete", "RazaoSocialRFrete", "TipoDeEnderecoRFrete",
                            "EnderecoRFrete", "NumeroRFrete", nullptr, "BairroRFrete", "CidadeRFrete", "UfRFrete", "CepRFrete",
                            "RespFreteFone", nullptr};

// Only Verifica runs the checks and can change the counters. TudoOk and JaAnalisado still list the
// party's data, with a fixed text in the validation column.
enum class ModoDaParte { Verifica, TudoOk, JaAnalisado };

// Serves one CT-e: sections pile up in r in the order parte and notas are called, which is also
// the order they are printed in. It keeps references to the map and to the registration check, so
// both must outlive it.
class Verificador {
public:
    Verificador(const QVariantMap &cte, const ConsisteInscricao &inscricao) : m_cte(cte), m_inscricao(inscricao) {}

    // A key missing from the map and a null value both come back as an empty string, so the checks
    // treat them alike.
    QString texto(const char *campo) const { return m_cte.value(QLatin1String(campo)).toString(); }

    // When passa is true, the failure text, colour, type and cause are all dropped and nothing is
    // counted. On failure tipo alone decides the counter; the colour only affects the print.
    void linha(SecaoDoCheckList &s, const QString &campo, const QString &dado, bool passa, const QString &falha, const QColor &cor,
               ApuracaoDoCampo tipo, const QString &causa)
    {
        if (passa) {
            s.linhas << LinhaDoCheckList{campo, dado, QStringLiteral("OK"), QString(), PretoCl, ApuracaoDoCampo::Ok};
            return;
        }
        s.linhas << LinhaDoCheckList{campo, dado, falha, causa, cor, tipo};
        conta(tipo);
    }

    // Ok and NaoConta fall through both tests and leave the counters alone.
    void conta(ApuracaoDoCampo tipo)
    {
        if (tipo == ApuracaoDoCampo::Erro)
            ++r.erros;
        else if (tipo == ApuracaoDoCampo::Alerta)
            ++r.alertas;
    }

    // Builds one party's section through two local helpers: linhaDe applies the mode to a row, and
    // simples uses it for fields that only need to be filled in.
    void parte(const QString &titulo, const CamposDaParte &c, ModoDaParte modo)
    {
        SecaoDoCheckList s{titulo, {}};
        auto preenchido = [this](const char *campo) { return !texto(campo).trimmed().isEmpty(); };
        // The check arrives as a function so that it runs only in Verifica mode. The other two
        // modes add their row directly, without linha, and so never reach the counters.
        auto linhaDe = [&](const char *captionUtf8, const char *campo, std::function<bool()> passa, const QString &falha, const QColor &cor,
                           ApuracaoDoCampo tipo, const QString &causa) {
            if (!campo)
                return;
            const QString caption = QString::fromUtf8(captionUtf8);
            const QString dado = texto(campo).trimmed();
            if (modo == ModoDaParte::TudoOk)
                s.linhas << LinhaDoCheckList{caption, dado, QStringLiteral("OK"), QString(), PretoCl, ApuracaoDoCampo::Ok};
            else if (modo == ModoDaParte::JaAnalisado)
                s.linhas << LinhaDoCheckList{caption, dado, QString::fromUtf8("JÁ ANALISADO"), QString(), PretoCl, ApuracaoDoCampo::NaoConta};
            else
                linha(s, caption, dado, passa(), falha, cor, tipo, causa);
        };
        // One flag sets colour and weight together: a missing field is either a red error or a
        // black alert.
        auto simples = [&](const char *caption, const char *campo, bool erro, const QString &causa) {
            linhaDe(caption, campo, [&, campo] { return preenchido(campo); }, NaoInformadoCl, erro ? VermelhoCl : PretoCl,
                    erro ? ApuracaoDoCampo::Erro : ApuracaoDoCampo::Alerta, causa);
        };
        linhaDe("CNPJ", c.cnpj, [&] { return shell::ValidaCnpjCpf(texto(c.cnpj)); }, QStringLiteral("CNPJ INCORRETO"), VermelhoCl,
                ApuracaoDoCampo::Erro, RejeicaoCl);
        if (modo == ModoDaParte::Verifica) {
            // The registration is checked together with the party's state, so a wrong UF can make
            // a good number fail.
            const int resultado = m_inscricao(texto(c.inscricao).trimmed(), texto(c.uf).trimmed());
            // 0 means valid and 1 invalid. Any other result is no verdict: the row is shown in
            // black and counts neither as error nor as alert.
            if (resultado == 0 || resultado == 1)
                linha(s, QStringLiteral("Inscr .Estadual"), texto(c.inscricao).trimmed(), resultado == 0, QString::fromUtf8("I.E INVÁLIDA"),
                      VermelhoCl, ApuracaoDoCampo::Erro, RejeicaoCl);
            else   // the labels keep their own captions
                s.linhas << LinhaDoCheckList{QStringLiteral("Inscr .Estadual"), texto(c.inscricao).trimmed(), QString::fromUtf8("VALIDAÇÃO"),
                                             QStringLiteral("CAUSA"), PretoCl, ApuracaoDoCampo::NaoConta};
        } else {
            // Outside Verifica linhaDe ignores the check and the failure arguments, so these are
            // only fillers.
            linhaDe("Inscr .Estadual", c.inscricao, [] { return true; }, {}, PretoCl, ApuracaoDoCampo::Ok, {});
        }
        simples("Fantasia", c.fantasia, true, RejeicaoCl);
        simples("Razão Social", c.razao, true, SchemaCl);
        // Street type, number, complement and phone only alert when blank. A party that lacks just
        // its complement adds one alert and cannot fail the CT-e by itself.
        simples("Tipo Endereço", c.tipo, false, AlertaCl);
        simples("Endereço", c.endereco, true, SchemaCl);
        simples("Número", c.numero, false, AlertaCl);
        simples("Complemento", c.complemento, false, AlertaCl);
        simples("Bairro", c.bairro, true, SchemaCl);
        simples("Cidade", c.cidade, true, SchemaCl);
        simples("UF", c.uf, true, SchemaCl);
        // Only the length counts: "01310100" (8) and "01310-100" (9) pass, "0131010" (7) fails,
        // and the characters are not checked to be digits.
        linhaDe("CEP", c.cep, [&] { return texto(c.cep).trimmed().size() >= 8; }, QString::fromUtf8("CEP INVÁLIDO"), VermelhoCl,
                ApuracaoDoCampo::Erro, SchemaCl);
        simples("Telefone", c.fone, false, AlertaCl);
        // the city register keeps the code masked "99.999.99": the digits sit at 1-2, 4-6 and 8-9
        linhaDe("Código IBGE", c.ibge, [&] {
            // "35.503.08" gives "35" + "503" + "08", 7 characters, and passes. The same code
            // without its mask, "3550308", gives "35" + "030" + "" and fails with 5, so the value
            // must come masked. An empty field yields nothing and fails too.
            const QString v = texto(c.ibge);
            return (v.mid(0, 2) + v.mid(3, 3) + v.mid(7, 2)).trimmed().size() >= 7;
        }, QString::fromUtf8("IBGE INVÁLIDO"), VermelhoCl, ApuracaoDoCampo::Erro, RejeicaoCl);
        r.secoes << s;
    }

    // Adds the section on the notes and the cargo. Its first two rows are errors when they fail,
    // the remaining ones alerts.
    void notas(const QStringList &numeros)
    {
        SecaoDoCheckList s{QStringLiteral("DADOS DA(S) NOTA(S) FISCAL(IS)"), {}};
        // Each number is followed by a hyphen, the last one too: notes 12 and 15 give "12-15-".
        QString lista;
        for (const QString &n : numeros)
            lista += n.trimmed() + u'-';
        // Both rows below test this one flag, so a CT-e without notes adds two errors, not one.
        const bool temNota = !numeros.isEmpty();
        linha(s, QStringLiteral("Quantidade de Nota"), QString::number(numeros.size()), temNota, QStringLiteral("CT-e sem NF-e"), VermelhoCl,
              ApuracaoDoCampo::Erro, SchemaCl);
        linha(s, QStringLiteral("Notas(s) Fiscal(is)"), lista, temNota, QStringLiteral("CT-e sem NF-e"), VermelhoCl, ApuracaoDoCampo::Erro,
              SchemaCl);
        // A missing or non-numeric value converts to 0 and raises the same alert as a real zero.
        const int volumes = m_cte.value(QStringLiteral("Volumes")).toInt();
        linha(s, QStringLiteral("Volumes"), QString::number(volumes), volumes != 0, QStringLiteral("VOLUMES IGUAL A ZERO"), PretoCl,
              ApuracaoDoCampo::Alerta, AlertaCl);
        // a half goes to the even number: 0.5 weighs nothing, 1.5 weighs 2
        const double peso = m_cte.value(QStringLiteral("Peso")).toDouble();
        // The test uses the rounded weight but the row prints the decimals, so 0.4 is shown as a
        // fraction and still alerts as zero.
        linha(s, QStringLiteral("Peso"), print::displayText(peso, QStringLiteral("0.000")), std::nearbyint(peso) != 0,
              QStringLiteral("PESO IGUAL A ZERO"), PretoCl, ApuracaoDoCampo::Alerta, AlertaCl);
        // The same rounding applies to money: a total of 0.50 goes to 0 and alerts, 0.51 goes to 1
        // and passes.
        const double valor = m_cte.value(QStringLiteral("ValorDaNota")).toDouble();
        linha(s, QStringLiteral("Valor Total da Nota"), print::displayText(valor, QStringLiteral("0.00")), std::nearbyint(valor) != 0,
              QStringLiteral("Valor NF IGUAL A ZERO"), PretoCl, ApuracaoDoCampo::Alerta, AlertaCl);
        // blanks count as content here
        linha(s, QStringLiteral("Natureza"), texto("Natureza"), !texto("Natureza").isEmpty(), NaoInformadoCl, VermelhoCl,
              ApuracaoDoCampo::Alerta, SchemaCl);
        // Natureza and Especie are printed in red when empty but weigh as alerts, so they alone do
        // not reprove the CT-e.
        linha(s, QString::fromUtf8("Espécie"), texto("Especie"), !texto("Especie").isEmpty(), NaoInformadoCl, VermelhoCl,
              ApuracaoDoCampo::Alerta, SchemaCl);
        r.secoes << s;
    }

    // Holds sections and counters only; verificaCTe copies it after the last check and fills in
    // the status and its colour there.
    CheckListDoCTe r;

private:
    const QVariantMap &m_cte;
    const ConsisteInscricao &m_inscricao;
};

} // namespace

// Runs the sections in print order and derives the verdict once all of them have been counted.
CheckListDoCTe verificaCTe(const QVariantMap &cte, const QStringList &notas, const ConsisteInscricao &inscricao)
{
    // Calling an empty function object would throw, so the shell's check stands in when none is
    // given. It has to be a named local because Verificador keeps a reference to it.
    const ConsisteInscricao ie = inscricao ? inscricao : ConsisteInscricao(shell::ConsisteInscricaoEstadual);
    Verificador v(cte, ie);
    v.parte(QStringLiteral("DADOS DO REMETENTE"), Remetente, ModoDaParte::Verifica);
    v.parte(QString::fromUtf8("DADOS DO DESTINATÁRIO"), Destinatario, ModoDaParte::Verifica);
    // A redespacho is optional: with no CNPJ the whole section is listed as OK, whatever its other
    // fields hold.
    v.parte(QStringLiteral("DADOS DO REDESPACHO (RECEBEDOR DA MERCADORIA)"), Redespacho,
            v.texto("CnpjRedespacho").trimmed().isEmpty() ? ModoDaParte::TudoOk : ModoDaParte::Verifica);
    const QString tomador = v.texto("CnpjResponsavelPeloFrete").trimmed();
    // A payer who is also the sender or the recipient was checked above, and checking again would
    // count the same errors twice. The comparison is on the trimmed text, so a masked and an
    // unmasked CNPJ differ. A payer equal to the redespacho is not recognised here and gets the
    // full check.
    const bool jaAnalisado =
        tomador == v.texto("CnpjRemetente").trimmed() || tomador == v.texto("CnpjDestinatario").trimmed();
    v.parte(QString::fromUtf8("DADOS DO CONSIGNATARIO OU TOMADOR DO SERVIÇO"), Tomador,
            jaAnalisado ? ModoDaParte::JaAnalisado : ModoDaParte::Verifica);
    v.notas(notas);
    CheckListDoCTe r = v.r;
    // Errors outrank alerts: 1 error with 0 alerts is reproved, 0 errors with 5 alerts is approved
    // with a warning.
    if (r.erros > 0) {
        r.status = QStringLiteral("CADASTRO REPROVADO");
        r.corDoStatus = Qt::red;
    } else if (r.alertas > 0) {
        r.status = QStringLiteral("CADASTRO APROVADO (C/ ALERTA)");
        r.corDoStatus = Qt::yellow;
    } else {
        r.status = QStringLiteral("CADASTRO APROVADO");
        r.corDoStatus = QColor(0, 255, 0);   // lime
    }
    return r;
}

namespace {

QImage circuloCl(const QColor &cor)
{
    QImage img(64, 64, QImage::Format_ARGB32);
    // A new QImage starts with undefined pixels, so without this fill the corners around the
    // circle could show noise.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(cor);
    // The inset leaves room for the outline: a 2-pixel pen centred on the edge from 2 to 62 covers
    // 1 to 63 and is not cut by the 64-pixel image.
    p.drawEllipse(QRectF(2, 2, 60, 60));
    return img;
}

print::FontSpec courierCl(double pt, bool negrito = false, const QColor &cor = Qt::black)
{
    print::FontSpec f{QStringLiteral("Courier New"), pt, negrito};
    f.color = cor;
    return f;
}

} // namespace

// Draws purely from the values passed in. Positions are in millimetres, and y is carried down the
// page by hand, so a change in one block's height shifts everything below it.
print::PageDocument paginasDoCheckList(const EmitenteDoCheckList &e, const QList<PaginaDoCheckList> &paginas, const QDateTime &impressoEm)
{
    print::PageSetup setup = print::PageSetup::a4(false);
    setup.marginsMm = QMarginsF(10, 10, 10, 10);
    setup.title = QString::fromUtf8("Relatório de Validação do CT-e junto ao SEFAZ");
    const double W = setup.printableMm().width();
    const QColor azul = Qt::blue;
    return print::drawPages(setup, [&](print::Canvas &c) {
        for (qsizetype n = 0; n < paginas.size(); ++n) {
            // The first CT-e uses the page the canvas already has; a break before it would leave a
            // blank sheet in front.
            if (n)
                c.newPage();
            const PaginaDoCheckList &pg = paginas[n];
            // Sets the font on every call, so no text depends on what was drawn before it.
            auto texto = [&c](const QRectF &r, const QString &t, const print::FontSpec &f, Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop) {
                c.setFont(f);
                c.textIn(r, t, a);
            };
            // column header
            texto(QRectF(0, 0, W, 6), setup.title, courierCl(12, true, azul), Qt::AlignHCenter | Qt::AlignTop);
            texto(QRectF(0, 7, W * 0.65, 5), e.RazaoSocial.trimmed(), courierCl(9, true));
            texto(QRectF(W * 0.55, 7, W * 0.45, 5), QStringLiteral("Impresso em ") + text::dateTimeToStr(impressoEm), courierCl(8),
                  Qt::AlignRight | Qt::AlignTop);
            c.line(0, 12.5, W, 12.5);
            // issuer and bill
            double y = 14;
            texto(QRectF(0, y, 40, 4), QStringLiteral("CNPJ Emitente"), courierCl(8));
            texto(QRectF(40, y, 80, 4), e.CnpjFilial.trimmed(), courierCl(8, true));
            texto(QRectF(120, y, 25, 4), QStringLiteral("Controle"), courierCl(8));
            texto(QRectF(145, y, W - 145, 4), pg.controle.trimmed(), courierCl(8, true));
            y += 4.5;
            texto(QRectF(0, y, 40, 4), QString::fromUtf8("Endereço"), courierCl(8));
            texto(QRectF(40, y, 80, 4),
                  e.TipoDeEndereco.trimmed() + u' ' + e.Endereco.trimmed() + u' ' + e.Numero.trimmed(), courierCl(8, true));
            texto(QRectF(120, y, 25, 4), QStringLiteral("Cadastrado em"), courierCl(8));
            texto(QRectF(145, y, W - 145, 4), text::dateTimeToStr(pg.cadastro), courierCl(8, true));
            y += 4.5;
            texto(QRectF(40, y, 80, 4), e.Bairro.trimmed() + u'-' + e.Cidade.trimmed() + u'-' + e.Uf.trimmed(), courierCl(8, true));
            texto(QRectF(120, y, 25, 4), QStringLiteral("STATUS"), courierCl(8));
            c.image(QRectF(145, y - 0.5, 5, 5), circuloCl(pg.verificacao.corDoStatus));
            // The circle keeps the pure status colour while the text takes a darker yellow or
            // green that can be read on white paper. The choice compares with the exact colours
            // set by verificaCTe, and any colour other than yellow or red ends up green.
            texto(QRectF(152, y, W - 152, 4), pg.verificacao.status, courierCl(8, true, pg.verificacao.corDoStatus == Qt::yellow
                                                                                             ? QColor(160, 130, 0)
                                                                                             : pg.verificacao.corDoStatus == Qt::red
                                                                                                   ? QColor(Qt::red)
                                                                                                   : QColor(0, 140, 0)));
            y += 4.5;
            texto(QRectF(0, y, 40, 4), QStringLiteral("CEP"), courierCl(8));
            texto(QRectF(40, y, 80, 4), e.Cep.trimmed(), courierCl(8, true));
            y += 5.5;
            // The columns start at 0, 38, 105 and 145 mm, and the last takes the rest of the
            // width. Headings and rows share these values and so stay aligned.
            const double xDado = 38, xValidacao = 105, xCausa = 145;
            texto(QRectF(0, y, xDado, 4), QStringLiteral("CAMPO"), courierCl(8, true));
            texto(QRectF(xDado, y, xValidacao - xDado, 4), QStringLiteral("DADO INFORMADO"), courierCl(8, true));
            texto(QRectF(xValidacao, y, xCausa - xValidacao, 4), QString::fromUtf8("VALIDAÇÃO"), courierCl(8, true));
            texto(QRectF(xCausa, y, W - xCausa, 4), QString::fromUtf8("OBSERVAÇÃO"), courierCl(8, true));
            y += 4;
            c.line(0, y, W, y);
            y += 0.8;
            const double h = 3.3;
            for (const SecaoDoCheckList &s : pg.verificacao.secoes) {
                texto(QRectF(0, y, W, h), s.titulo, courierCl(7.5, true, azul));
                y += h + 0.2;
                for (const LinhaDoCheckList &l : s.linhas) {
                    texto(QRectF(2, y, xDado - 2, h), l.campo, courierCl(7));
                    // Courier New advances 0.6 of its size, so at 7 points 40 characters take
                    // about 59 mm and fit the 66 mm left in this column.
                    texto(QRectF(xDado, y, xValidacao - xDado - 1, h), l.dado.left(40), courierCl(7, true));
                    texto(QRectF(xValidacao, y, xCausa - xValidacao - 1, h), l.validacao, courierCl(7, true, l.cor));
                    texto(QRectF(xCausa, y, W - xCausa, h), l.causa, courierCl(7, true));
                    y += h;
                }
                y += 0.8;
            }
            texto(QRectF(0, y, W, h), QString::fromUtf8("OBSERVAÇÕES"), courierCl(7.5, true, azul));
            y += h + 0.2;
            c.setFont(courierCl(7));
            // The observation is free text, so it is added as an item of its own that wraps inside
            // its box and is cut at 14 mm. Since y always moves 15 mm, the legend's place does not
            // depend on the length of the text.
            print::PageItem obs;
            obs.kind = print::PageItem::Kind::Text;
            obs.rectMm = QRectF(0, y, W, 14);
            obs.text = pg.observacao;
            obs.font = courierCl(7);
            obs.wordWrap = true;
            obs.clip = true;
            c.page().items << obs;
            y += 15;
            texto(QRectF(0, y, W, h), QStringLiteral("LEGENDA"), courierCl(7.5, true, azul));
            y += h + 0.5;
            // These are the three colours verificaCTe can give a status; a change there must be
            // repeated here.
            const struct {
                QColor cor;
                const char *texto;
            } legenda[] = {{QColor(0, 255, 0), "CADASTRO APROVADO"}, {Qt::yellow, "CADASTRO APROVADO (COM ALERTA)"}, {Qt::red, "CADASTRO REPROVADO"}};
            // Entries start at 0, 62 and 124 mm; each label ends at 60 mm from its start, 2 mm
            // before the next circle.
            double x = 0;
            for (const auto &l : legenda) {
                c.image(QRectF(x, y, 4, 4), circuloCl(l.cor));
                texto(QRectF(x + 5, y + 0.3, 55, 4), QString::fromUtf8(l.texto), courierCl(7));
                x += 62;
            }
        }
    });
}

TForm_CTeErros::TForm_CTeErros(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_CTeErros"));
    setWindowTitle(QString::fromUtf8("Relatório de Validação do CT-e junto ao SEFAZ"));
    // The widget deletes itself when closed, so it must be created with new, and a pointer to it
    // is invalid after that.
    setAttribute(Qt::WA_DeleteOnClose);
}

// Goes through the whole dataset, not just the current record, and returns one page per record; an
// empty dataset gives an empty list of pages.
print::PageDocument TForm_CTeErros::QuickRep_CTeErros(data::ClientDataSet &cte)
{
    const auto &cfg = shell::Config();
    // The values are matched by position and are all text, so a swapped pair would compile and
    // print under the wrong label.
    const EmitenteDoCheckList emitente{cfg.RazaoSocial, cfg.CnpjFilial, cfg.TipoDeEndereco, cfg.Endereco, cfg.Numero,
                                       cfg.Bairro,      cfg.Cidade,     cfg.Uf,             cfg.Cep};
    QList<PaginaDoCheckList> paginas;
    for (cte.first(); !cte.eof(); cte.next()) {
        QVariantMap campos;
        for (int i = 0; i < cte.fieldCount(); ++i)
            campos.insert(cte.field(i)->fieldName(), cte.field(i)->value());
        QStringList notas;
        // Without this nested field the list stays empty, and the CT-e is then reported as having
        // no notes.
        if (data::Field *nf = cte.findField(QStringLiteral("SQLDataSet_ImpCTeNf"))) {
            data::ClientDataSet *d = nf->nestedDataSet();
            for (d->first(); !d->eof(); d->next())
                notas << d->fieldByName(QStringLiteral("NotaFiscal"))->asString();
        }
        QString observacao;
        if (data::Field *o = cte.findField(QStringLiteral("SQLDataSet_ImpCTeObs"))) {
            data::ClientDataSet *d = o->nestedDataSet();
            // An observation is optional; a closed or empty nested dataset leaves the text blank
            // and the page is still printed.
            if (d->active() && !d->isEmpty())
                observacao = d->fieldByName(QStringLiteral("Observacao"))->asString();
        }
        Erros = Alertas = 0;
        PaginaDoCheckList p;
        p.controle = campos.value(QStringLiteral("Controle")).toString();
        p.cadastro = campos.value(QStringLiteral("DataDeCadastro")).toDateTime();
        p.observacao = observacao;
        p.verificacao = verificaCTe(campos, notas);
        // The members mirror the CT-e being processed only during the loop. The lasting counts are
        // those inside each page's verification.
        Erros = p.verificacao.erros;
        Alertas = p.verificacao.alertas;
        paginas << p;
    }
    // the counters go back to 0 for the next opening
    Erros = Alertas = 0;
    // The cursor is left on the first record, not where the caller had it.
    cte.first();
    return paginasDoCheckList(emitente, paginas, QDateTime::currentDateTime());
}

void TForm_CTeErros::Visualiza(data::ClientDataSet &cte)
{
    // The document is complete before the preview opens, so the walk through the dataset is
    // already over by then.
    print::previewPages(QuickRep_CTeErros(cte));
}

} // namespace cv::cte
