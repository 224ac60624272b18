// The yardstick of the start-up benchmark: a plain Qt Widgets form of the
// windows' size with about 35 controls (labels, buttons, lists, spin boxes,
// radio items in boxes), placed by hand, in the default face and style, with
// none of our kit. scripts/bench.sh times the programs' start against it.
//   formulario_simples [LARGURA ALTURA]
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication aplicacao(argc, argv);
    const int largura = argc == 3 ? QString::fromLocal8Bit(argv[1]).toInt() : 812;
    const int altura = argc == 3 ? QString::fromLocal8Bit(argv[2]).toInt() : 588;

    QWidget janela;
    janela.setWindowTitle(QStringLiteral("Formulário simples"));
    janela.setGeometry(0, 0, largura, altura);

    // Two columns of boxes on the left, a list on the right, as the windows.
    for (int b = 0; b < 3; ++b) {
        auto* caixa = new QGroupBox(QStringLiteral("Caixa %1").arg(b + 1), &janela);
        caixa->setGeometry(8, 8 + 150 * b, 500, 140);
        for (int i = 0; i < 3; ++i) {
            auto* rotulo = new QLabel(QStringLiteral("Rótulo %1").arg(i + 1), caixa);
            rotulo->setGeometry(10, 22 + 38 * i, 80, 20);
            auto* spin = new QSpinBox(caixa);
            spin->setGeometry(95, 20 + 38 * i, 60, 24);
            spin->setRange(1, 90);
        }
        auto* lista = new QComboBox(caixa);
        lista->setGeometry(170, 20, 150, 24);
        for (int i = 0; i < 11; ++i)
            lista->addItem(QStringLiteral("Tipo %1").arg(i + 1));
        new QLineEdit(QStringLiteral("Grupo %1").arg(b + 1), caixa);
        caixa->findChild<QLineEdit*>()->setGeometry(170, 58, 150, 24);
        auto* radios = new QButtonGroup(caixa);
        for (int i = 0; i < 3; ++i) {
            auto* radio = new QRadioButton(QStringLiteral("Opção %1").arg(i + 1), caixa);
            radio->setGeometry(340, 22 + 30 * i, 120, 22);
            radios->addButton(radio, i);
        }
        radios->button(0)->setChecked(true);
    }
    for (int i = 0; i < 3; ++i) {
        auto* botao = new QPushButton(QStringLiteral("Botão %1").arg(i + 1), &janela);
        botao->setGeometry(8 + 110 * i, altura - 40, 100, 30);
    }
    auto* lista = new QListWidget(&janela);
    lista->setGeometry(520, 8, largura - 528, altura - 56);
    for (int i = 0; i < 90; ++i)
        lista->addItem(QStringLiteral("Linha %1").arg(i + 1));

    janela.show();
    return aplicacao.exec();
}
