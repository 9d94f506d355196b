#include "delivery/printouts/ImprimeRelacaoDeEntrega.h"

#include "delivery/printouts/ImpressaoRE.h"
#include "delivery/printouts/MolduraDaRE.h"
#include "delivery/lists/RelacaoDeEntregaNovo.h"
#include "platform/ui/MessageSink.h"
#include "registers/PesquisaVeiculo.h"
#include "shell/Processa.h"

#include <utility>

namespace cv::delivery {

namespace {

struct EntradaDaRE {
    QString codigo;
    LayoutDaRE layout;
};

// The codes in the order they are compared; each test stands on its own.
QList<EntradaDaRE> &tabelaDaRE()
{
    static QList<EntradaDaRE> t = [] {
        QList<EntradaDaRE> l;
        for (const char *c : {"0001", "0002", "0003", "0004", "0005", "0006", "0007", "0008", "0009"})
            l.append({QLatin1String(c), {}});
        return l;
    }();
    return t;
}

void registraLayouts()
{
    static bool feito = false;
    if (feito)
        return;
    feito = true;
    for (EntradaDaRE &e : tabelaDaRE()) {
        const DefinicaoDaRE *def = definicaoDoLayoutRE(e.codigo);
        if (!def || e.layout)
            continue;
        const OrdemDosItens ordem = ordemDoLayoutRE(e.codigo);
        e.layout = [def, ordem](const DadosDaRE &d, const ArgumentosDaRE &a) { return imprimeRE(*def, d, a, ordem); };
    }
}

} // namespace

LayoutDaRE defineLayoutDaRE(const QString &codigo, LayoutDaRE layout)
{
    registraLayouts();
    for (EntradaDaRE &e : tabelaDaRE())
        if (e.codigo == codigo)
            return std::exchange(e.layout, std::move(layout));
    return {};
}

void registraImpressaoDaRelacaoDeEntrega()
{
    registraLayouts();
    // the vehicle search previews the vehicle's last list in the campaign layout, no freight
    registers::defineImpressaoDaRelacaoDeEntrega([](const QString &filial, const QString &serie, const QString &numero) {
        ImprimeRelacaoDeEntrega(filial, serie, numero, true, QStringLiteral("0008"), false);
    });
    // the entry screens mark a list printed only when it really went to the printer
    defineImpressaoDaRelacaoNova([](const QString &filial, const QString &serie, const QString &numero, bool visualizar,
                                    const QString &layout, bool frete) {
        ResultadoDaImpressaoRE r{};
        ImprimeRelacaoDeEntrega(filial, serie, numero, visualizar, layout, frete, &r);
        return r == ResultadoDaImpressaoRE::Impressa;
    });
}

bool ImprimeRelacaoDeEntrega(const QString &filial, const QString &serie, const QString &relacaoDeEntrega, bool visualizar,
                             const QString &layout, bool frete, ResultadoDaImpressaoRE *resultado)
{
    registraLayouts();
    ResultadoDaImpressaoRE r = ResultadoDaImpressaoRE::SemLayout;
    const auto responde = [&](ResultadoDaImpressaoRE valor) {
        if (resultado)
            *resultado = valor;
        return valor == ResultadoDaImpressaoRE::Impressa || valor == ResultadoDaImpressaoRE::Visualizada;
    };
    TForm_ImpressaoRE &f = Form_ImpressaoRE();
    const TForm_ImpressaoRE::Carga carga = f.carregaLista(filial, serie, relacaoDeEntrega);
    // the caller's wait window covers the reading only: the preview, the printer's and the save
    // dialogs and the messages below come with no window left above them
    shell::FechaProcessa();
    switch (carga) {
    case TForm_ImpressaoRE::Carga::NaoEncontrada:
        ui::showMessage(QString::fromUtf8("Relação de Entrega não Encontrada para Impressão"));
        return responde(ResultadoDaImpressaoRE::NaoEncontrada);
    case TForm_ImpressaoRE::Carga::SemItens:
        ui::showMessage(QString::fromUtf8("Relação de Entrega Incompleta, Não Contém Itens para ser Impresso"));
        return responde(ResultadoDaImpressaoRE::SemItens);
    case TForm_ImpressaoRE::Carga::Carregada: break;
    }
    const DadosDaRE dados = f.dados();
    const ArgumentosDaRE args{visualizar, frete};
    for (const EntradaDaRE &e : tabelaDaRE())
        if (e.codigo == layout && e.layout)
            r = e.layout(dados, args);
    return responde(r);
}

} // namespace cv::delivery
